// Back/forward cursor.
#include "controls/NavPointer.h"

#include "base/TxError.h"

// UpdateState runs at once, so the can-go flags fit the count from the start.
TOrvNavPointer::TOrvNavPointer(int ACount) : FCount(ACount) {
    UpdateState();
}

void TOrvNavPointer::SetButtons(TNavButton* Back, TNavButton* Forward) {
    FBackButton = Back;
    FForwardButton = Forward;
    UpdateState();
}

void TOrvNavPointer::SetCount(int N) {
    FCount = N;
    UpdateState();
}

void TOrvNavPointer::SetIndex(int I) {
    if (I < 0 || I >= FCount)
        throw ETxError("Pointer Index out of bounds!");
    FIndex = I;
    UpdateState();
    // OnMove is raised only by SetIndex, never by GoNext or GoPrev.
    if (OnMove)
        OnMove(this, FIndex);
}

void TOrvNavPointer::Reset(int N) {
    FCount = N;
    // -1 means no position: both flags turn false until an index is set.
    FIndex = -1;
    UpdateState();
}

void TOrvNavPointer::GoNext() {
    if (FCount == 0)
        return;
    // From -1, GoNext moves to 0.
    if (FIndex < FCount - 1)
        ++FIndex;
    UpdateState();
    // Raised on the last position even when already there, so an owner can
    // react to a click on a button that should have been disabled.
    if (FIndex == FCount - 1 && OnReachEnd)
        OnReachEnd(this, FIndex);
}

void TOrvNavPointer::GoPrev() {
    if (FCount == 0)
        return;
    // From -1, GoPrev stays at -1, since -1 is not above 0.
    if (FIndex > 0)
        --FIndex;
    UpdateState();
    if (FIndex == 0 && OnReachStart)
        OnReachStart(this, FIndex);
}

void TOrvNavPointer::UpdateState() {
    // With FCount 3 and FIndex 2, back is enabled and forward is not. With FCount 1 and FIndex 0,
    // both are disabled.
    FCanGoBack = FIndex != 0 && FIndex != -1;
    FCanGoForward = FIndex != FCount - 1 && FIndex != -1;
    if (FBackButton)
        FBackButton->SetEnabled(FCanGoBack);
    if (FForwardButton)
        FForwardButton->SetEnabled(FCanGoForward);
}

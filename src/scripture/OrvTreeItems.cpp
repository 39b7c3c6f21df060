// The tree item store.
#include "scripture/OrvTreeItems.h"

#include "base/TxError.h"

#include <algorithm>

std::unique_ptr<TOrvStrObj> TOrvDataObjManager::CreateDataObject(const std::string& DataText) {
    // An empty data text gives no object even when CreateDataObjects is set.
    if (CreateDataObjects && !DataText.empty())
        return std::make_unique<TOrvStrObj>(DataText);
    return nullptr;
}

// Counts ancestors: a root item is level 0 and its children are level 1.
int TOrvTreeItem::Level() const {
    int Result = 0;
    for (const TOrvTreeItem* P = Parent; P; P = P->Parent)
        ++Result;
    return Result;
}

// An item of another store, or a null item, is ignored.
void TOrvTreeItem::AddChild(TOrvTreeItem* Child) {
    if (!Child || Child->Owner != Owner)
        return;
    // An item under itself would make every walk through the tree endless.
    for (const TOrvTreeItem* P = this; P; P = P->Parent)
        if (P == Child)
            return;
    // Detaching from the former parent keeps each item in at most one Children list; the item's
    // place in the store's list is unchanged.
    if (Child->Parent) {
        auto& Siblings = Child->Parent->Children;
        Siblings.erase(std::find(Siblings.begin(), Siblings.end(), Child));
    }
    Child->Parent = this;
    Children.push_back(Child);
}

TOrvTreeItem* TOrvTreeItem::Child(int Index) const {
    if (Index < 0 || Index >= ChildCount())
        return nullptr;
    return Children[static_cast<size_t>(Index)];
}

int TOrvTreeItem::IndexOfChild(const TOrvTreeItem* Child) const {
    for (size_t I = 0; I < Children.size(); ++I)
        if (Children[I] == Child)
            return static_cast<int>(I);
    return -1;
}

TOrvTreeItem* TOrvTreeItem::FirstChild() const {
    return Children.empty() ? nullptr : Children[0];
}

// A child's next sibling comes from its parent's Children, where Child returns nullptr past the
// end. Root items have no shared list, so the next root is the first parentless item after this
// one in the store's list.
TOrvTreeItem* TOrvTreeItem::NextSibling() const {
    if (Parent)
        return Parent->Child(Parent->IndexOfChild(this) + 1);
    if (!Owner)
        return nullptr;
    const auto& Items = Owner->FItems;
    for (size_t I = FListIndex + 1; I < Items.size(); ++I)
        if (!Items[I]->Parent)
            return Items[I].get();
    return nullptr;
}

// Depth-first order: the first child, or else the next sibling of this item or of its nearest
// ancestor that has one. Example: under A lie B and C, and under B lies D; after D comes C.
TOrvTreeItem* TOrvTreeItem::NextItem() const {
    if (TOrvTreeItem* First = FirstChild())
        return First;
    for (const TOrvTreeItem* P = this; P; P = P->Parent)
        if (TOrvTreeItem* Next = P->NextSibling())
            return Next;
    return nullptr;
}

TOrvTreeItem* TOrvTreeItems::Item(int Index) const {
    if (Index < 0 || Index >= Count())
        return nullptr;
    return FItems[static_cast<size_t>(Index)].get();
}

TOrvTreeItem* TOrvTreeItems::FirstItem() const {
    return Item(0);
}

// The item must belong to this store and its stored position must still hold it.
int TOrvTreeItems::IndexOf(const TOrvTreeItem* Item) const {
    if (!Item || Item->Owner != this || Item->FListIndex >= FItems.size() ||
        FItems[Item->FListIndex].get() != Item)
        return -1;
    return static_cast<int>(Item->FListIndex);
}

// Frees every item, so any pointer kept to an item becomes invalid.
void TOrvTreeItems::Clear() {
    FItems.clear();
}

TOrvTreeItem* TOrvTreeItems::Add(TOrvTreeItem* Parent, const std::string& Text,
                                 std::unique_ptr<TOrvStrObj> Data) {
    auto Item = std::make_unique<TOrvTreeItem>(this, Text, std::move(Data));
    // The position is taken before the append, so FListIndex equals the item's index in FItems.
    Item->FListIndex = FItems.size();
    TOrvTreeItem* Result = Item.get();
    FItems.push_back(std::move(Item));
    if (Parent)
        Parent->AddChild(Result);
    return Result;
}

void TOrvTreeItems::SaveToStrings(TStringList* Strings, bool ClearFirst) {
    if (!Strings)
        return;
    if (ClearFirst)
        Strings->clear();
    int Number = 0;
    for (TOrvTreeItem* Item = FirstItem(); Item; Item = Item->NextItem()) {
        // One blank per level of depth; OnLine then sees the whole line, data included, and may
        // replace it before it is stored.
        std::string Line(static_cast<size_t>(Item->Level()), ' ');
        Line += Item->Text;
        if (Item->Data)
            Line += "\t" + Item->Data->Text;
        if (OnLine)
            OnLine(this, Line, Number, true);
        Strings->push_back(Line);
        ++Number;
    }
}

void TOrvTreeItems::LoadFromStrings(const TStringList& Strings) {
    Clear();
    TOrvTreeItem* Previous = nullptr;
    for (size_t I = 0; I < Strings.size(); ++I) {
        std::string Line = Strings[I];
        // OnLine runs before any parsing, so a deciphered line is split into indent, text and data
        // only afterwards.
        if (OnLine)
            OnLine(this, Line, static_cast<int>(I), false);
        // The level is the number of leading tabs and blanks; a line of only blanks gets its full
        // length as level and an empty text.
        const size_t Indent = Line.find_first_not_of("\t ");
        const int Level = static_cast<int>(Indent == std::string::npos ? Line.size() : Indent);
        const std::string Rest = Line.substr(static_cast<size_t>(Level));
        const std::string DataText = TextAfter(Rest, "\t");
        // The text ends at the first tab of the rest of the line and the data text follows it;
        // without a tab the whole rest is the text.
        const std::string Text = ContainsText("\t", Rest) ? TextBefore(Rest, "\t") : Rest;

        TOrvTreeItem* Parent = nullptr;
        if (Previous) {
            const int PrevLevel = Previous->Level();
            // The level is compared with the previous item's: the same level makes a sibling, one
            // deeper makes a child, and a shallower one climbs. The first line becomes a root
            // whatever its indent.
            if (Level == PrevLevel) {
                Parent = Previous->Parent;
            } else if (Level == PrevLevel + 1) {
                Parent = Previous;
            } else if (Level < PrevLevel) {
                // Example: the previous item is at level 3 and the new line at level 1. A starts
                // at level 2 and climbs to the level 1 ancestor, whose level 0 parent becomes the
                // new item's parent.
                TOrvTreeItem* A = Previous->Parent;
                while (A && A->Level() > Level)
                    A = A->Parent;
                Parent = A ? A->Parent : nullptr;
            } else {
                // A jump of two or more levels raises here, and the items added so far stay in the
                // store.
                throw ETxError("Invalid Node Level");
            }
        }
        Previous = Add(Parent, Text, CreateDataObject(DataText));
    }
}

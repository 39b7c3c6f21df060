// Reading the categories file and building the category tree from it.
#include "hadith/CategoryHelper.h"

#include "base/AppGlobals.h"
#include "base/ProgramState.h"
#include "base/Shell.h"
#include "base/TxError.h"
#include "data/Fingerprint.h"
#include "data/LineCipher.h"

#include <unordered_map>

THadithCatHelper HadithCatHelper;

namespace {
// The registration runs through this constant's initialiser, so ResetHadithCatHelper is known to
// the state-reset layer once this file's globals are initialised.
[[maybe_unused]] const bool CatHelperRegistered =
    RegisterStateReset(TStateLayer::Content, "HadithCatHelper", ResetHadithCatHelper);
} // namespace

void ResetHadithCatHelper() {
    HadithCatHelper.Reset();
}

namespace {

const std::string AnchorDelim = " <A:";

// The part of an entry line before its anchor (the whole line without one).
std::string WithoutAnchor(const std::string& Line) {
    std::string Before = TextBefore(Line, AnchorDelim);
    // An empty part before the delimiter counts as no anchor, so the whole line comes back.
    return Before.empty() ? Line : Before;
}

int NodeLevel(const TTreeAccess& Tree, TTreeNodeRef Node) {
    int Level = 0;
    // This counts ancestors, so a top-level node has level 0.
    for (TTreeNodeRef P = Tree.ParentOf(Node); P; P = Tree.ParentOf(P))
        ++Level;
    return Level;
}

} // namespace

THadithCatHelper::THadithCatHelper(const std::string& FileName,
                                   const std::string& ExpectedFingerprint)
    : FFileName(FileName), FExpectedFingerprint(ExpectedFingerprint) {}

std::string THadithCatHelper::FileName() const {
    // An empty name, as after Reset, falls back to the file in the program folder.
    return FFileName.empty() ? AppPath + "HIndex.dbx" : FFileName;
}

void THadithCatHelper::Reset() {
    FFileName.clear();
    FExpectedFingerprint.clear();
    FLines.clear();
}

bool THadithCatHelper::Verify() {
    std::string Name = FileName();
    if (!FileExists(Name)) {
        VerificationFailed();
        return false;
    }
    std::string Computed = FileFingerprint(Name, 0);
    Shell().SetVerifyStatus(Computed);
    // An empty fingerprint never passes, even against an empty expected one. The status is shown
    // before the comparison either way.
    if (!Computed.empty() && Computed == FExpectedFingerprint)
        return true;
    VerificationFailed();
    return false;
}

void THadithCatHelper::LoadCategories() {
    std::string Name = FileName();
    std::string Text;
    if (!LoadFileText(Name, Text))
        throw ETxError("Cannot open file \"" + Name + "\"");
    TStringList Read = TextToLines(Text);
    // Decoding runs before the header is dropped, so each line is still at the place it had in the
    // file. FLines is assigned only at the end, so a throw leaves the former lines in place.
    DecodeLinesInPlace(Read);
    if (!Read.empty())
        Read.erase(Read.begin());
    FLines = std::move(Read);
}

TCategoryLine THadithCatHelper::ParseCategoryLine(const std::string& Line) {
    TCategoryLine Result;
    size_t i = 0;
    // Tabs and blanks count alike, one level each. E.g. "\t\tFasting <A:x" gives Level 2, Caption
    // "Fasting" and Anchor "<A:x"; the blank before "<A:" is dropped.
    while (i < Line.size() && (Line[i] == '\t' || Line[i] == ' '))
        ++i;
    Result.Level = static_cast<int>(i);
    std::string Rest = Line.substr(i);
    std::string Anchor = TextAfter(Rest, AnchorDelim);
    if (!Anchor.empty())
        Result.Anchor = "<A:" + Anchor;
    Result.Caption = WithoutAnchor(Rest);
    return Result;
}

TStringList THadithCatHelper::CategoryBranch(const std::string& Caption) const {
    // BranchFrom reads FLines[Start], so an empty list must be answered here.
    if (FLines.empty())
        return {};
    size_t Start = 0;
    // Whole lines are compared without their anchors, leading tabs included, so a caption given
    // without tabs can only match a top-level entry. The first match wins.
    for (size_t i = 0; i < FLines.size(); ++i)
        if (WithoutAnchor(FLines[i]) == Caption) {
            Start = i;
            break;
        }
    return BranchFrom(Start);
}

TStringList THadithCatHelper::BranchFrom(size_t Start) const {
    TStringList Branch;
    Branch.push_back(FLines[Start]);
    // The branch ends at the first line that is empty or does not begin with a tab, so lines
    // indented with blanks end it too.
    for (size_t i = Start + 1; i < FLines.size() && !FLines[i].empty() && FLines[i][0] == '\t'; ++i)
        Branch.push_back(FLines[i]);
    return Branch;
}

void THadithCatHelper::BuildCategoryTree(TTreeAccess& Tree, TTreeNodeRef Root) const {
    // Where each caption's branch starts, found once: looking it up line by
    // line for every top-level entry made a long file take minutes.
    std::unordered_map<std::string, size_t> FirstLine;
    FirstLine.reserve(FLines.size());
    for (size_t i = 0; i < FLines.size(); ++i)
        FirstLine.emplace(WithoutAnchor(FLines[i]), i);
    Tree.BeginUpdate();
    for (const std::string& Line : FLines) {
        std::string T = WithoutAnchor(Line);
        // Only top-level lines start a branch. Lines that begin with a tab are added as part of
        // their top-level entry's branch.
        if (!T.empty() && T[0] == '\t')
            continue;
        const auto Found = FirstLine.find(ParseCategoryLine(T).Caption);
        // A repeated top-level caption maps to its first line, so that branch is built again from
        // there.
        const TStringList Branch = BranchFrom(Found == FirstLine.end() ? 0 : Found->second);
        TTreeNodeRef Parent = Root;
        for (const std::string& B : Branch) {
            TCategoryLine Entry = ParseCategoryLine(B);
            // The branch's first entry goes straight under Root whatever its level. Later entries
            // are placed by their level against the depth of the previous node.
            if (Parent == Root) {
                Parent = Tree.AddChild(Root, Entry.Caption);
                Tree.SetImages(Parent, 0, 0);
                continue;
            }
            // With Root at top level, as FillMainTree adds it, the node of an entry of Level L
            // sits at depth L + 1. Example: after a Level 0 entry D is 1, so a Level 3 entry
            // throws, while a Level 1 or Level 2 entry becomes its child.
            int D = NodeLevel(Tree, Parent);
            if (Entry.Level >= D + 2) {
                // The update begun above is ended before throwing, so BeginUpdate is matched even
                // when building stops.
                Tree.ExpandAll();
                Tree.EndUpdate();
                throw ETxError("Invalid level (" + std::to_string(Entry.Level) + ") for item \"" +
                               Entry.Caption + "\"");
            }
            // A shallower entry gives Parent the images 1 and 2, then climbs until D equals the
            // entry's Level. E.g. Parent at depth 3 with Level 1 climbs to depth 1, and the new
            // node lands at depth 2. An entry at the previous entry's level climbs one step and
            // becomes its sibling.
            if (Entry.Level < D) {
                Tree.SetImages(Parent, 1, 2);
                while (Parent && D > Entry.Level) {
                    Parent = Tree.ParentOf(Parent);
                    --D;
                }
            }
            Parent = Tree.AddChild(Parent, Entry.Caption);
            Tree.SetImages(Parent, 1, 2);
        }
    }
    // Once at the end: expanding the whole tree after each entry made a long
    // file take minutes too.
    Tree.ExpandAll();
    Tree.EndUpdate();
}

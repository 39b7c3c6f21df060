/*
 * Keeps each hadith's references and grades in a map keyed by hadith number. AddReference also
 * keeps two indexes in step: the schemes in first-seen order, and a multimap from the joined
 * scheme and label to hadith numbers. Lookups by number hand back shared empty lists for hadiths
 * without an entry. Searches by label go through the multimap.
 */
#include "hadith/HadithCitations.h"

#include <algorithm>

namespace {
// Handed out by reference for absent hadiths, so the const accessors never need to create map
// entries.
const std::vector<THadithReference> NoReferences;
const std::vector<THadithGrade> NoGrades;

// For example, "In-book" and "Book 39, Hadith 19" become "In-book", a newline, then "Book 39,
// Hadith 19".
std::string LabelKey(const std::string& Scheme, const std::string& Label) {
    return Scheme + '\n' + Label;
}
} // namespace

void THadithCitations::AddReference(int N, const std::string& Scheme, const std::string& Label) {
    THadithReference R{Scheme, Label};
    auto& Refs = FByHadith[N].References;
    // A repeat returns before the scheme list and the label index are touched, so the multimap
    // never holds one pair twice for one hadith.
    if (std::find(Refs.begin(), Refs.end(), R) != Refs.end()) return;
    Refs.push_back(R);
    if (std::find(FSchemes.begin(), FSchemes.end(), Scheme) == FSchemes.end())
        FSchemes.push_back(Scheme);
    FByLabel.emplace(LabelKey(Scheme, Label), N);
}

void THadithCitations::AddGrade(int N, const std::string& Grader, const std::string& Grade) {
    THadithGrade G{Grader, Grade};
    auto& Grades = FByHadith[N].Grades;
    if (std::find(Grades.begin(), Grades.end(), G) == Grades.end()) Grades.push_back(G);
}

const std::vector<THadithReference>& THadithCitations::ReferencesOf(int N) const {
    auto It = FByHadith.find(N);
    return It == FByHadith.end() ? NoReferences : It->second.References;
}

const std::vector<THadithGrade>& THadithCitations::GradesOf(int N) const {
    auto It = FByHadith.find(N);
    return It == FByHadith.end() ? NoGrades : It->second.Grades;
}

std::string THadithCitations::LabelOf(int N, const std::string& Scheme) const {
    for (const auto& R : ReferencesOf(N))
        if (R.Scheme == Scheme) return R.Label;
    return {};
}

std::vector<int> THadithCitations::HadithsWithLabel(const std::string& Scheme,
                                                    const std::string& Label) const {
    std::vector<int> Found;
    // An empty scheme tries each known scheme's key in turn, because the multimap is keyed by the
    // joined text and offers no label-only lookup.
    if (Scheme.empty()) {
        for (const auto& S : FSchemes) {
            auto Range = FByLabel.equal_range(LabelKey(S, Label));
            for (auto It = Range.first; It != Range.second; ++It) Found.push_back(It->second);
        }
    } else {
        auto Range = FByLabel.equal_range(LabelKey(Scheme, Label));
        for (auto It = Range.first; It != Range.second; ++It) Found.push_back(It->second);
    }
    // Sorting and removing duplicates is needed because one hadith may carry the label under
    // several schemes, and scheme order is not number order.
    std::sort(Found.begin(), Found.end());
    Found.erase(std::unique(Found.begin(), Found.end()), Found.end());
    return Found;
}

std::vector<int> THadithCitations::Hadiths() const {
    std::vector<int> Numbers;
    Numbers.reserve(FByHadith.size());
    for (const auto& E : FByHadith) Numbers.push_back(E.first);
    return Numbers;
}

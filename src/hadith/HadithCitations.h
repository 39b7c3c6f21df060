// What a reader cites a hadith by beyond its number in the collection: its
// references (a numbering scheme and the label it gives, kept as written,
// e.g. "In-book" / "Book 39, Hadith 19", "Arabic numbering" / "3604.1") and
// its grades (a grader and the verdict), as the collection's language gives
// them. A collection without them has an empty set.
#pragma once

#include <map>
#include <string>
#include <vector>

struct THadithReference {
    std::string Scheme;
    std::string Label;
    bool operator==(const THadithReference& O) const { return Scheme == O.Scheme && Label == O.Label; }
};

struct THadithGrade {
    std::string Grader;
    std::string Grade;
    bool operator==(const THadithGrade& O) const { return Grader == O.Grader && Grade == O.Grade; }
};

class THadithCitations {
public:
    // In the order given; an exact repeat of a reference or grade a hadith
    // already carries is not added twice.
    void AddReference(int N, const std::string& Scheme, const std::string& Label);
    void AddGrade(int N, const std::string& Grader, const std::string& Grade);

    bool Empty() const { return FByHadith.empty(); }
    // Empty lists for a hadith without any.
    const std::vector<THadithReference>& ReferencesOf(int N) const;
    const std::vector<THadithGrade>& GradesOf(int N) const;
    // The label hadith N carries in Scheme; empty when it carries none.
    std::string LabelOf(int N, const std::string& Scheme) const;
    // Every scheme some hadith carries, in the order first added.
    const std::vector<std::string>& Schemes() const { return FSchemes; }
    // The hadiths carrying Label (exactly as stored) in Scheme, or in any
    // scheme when Scheme is empty; in number order, each once.
    std::vector<int> HadithsWithLabel(const std::string& Scheme, const std::string& Label) const;
    // The hadiths that carry anything, in number order.
    std::vector<int> Hadiths() const;

private:
    struct TEntry {
        std::vector<THadithReference> References;
        std::vector<THadithGrade> Grades;
    };
    std::map<int, TEntry> FByHadith;
    std::vector<std::string> FSchemes;
    // Scheme + '\n' + label -> hadith numbers, for finding by label.
    std::multimap<std::string, int> FByLabel;
};

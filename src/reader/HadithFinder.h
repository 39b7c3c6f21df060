// Typed text as a reference to a hadith: the one table of forms a reader may
// type in the jump box, and the hadiths such a text names in a collection,
// by the collection's own numbers and by every scheme its hadiths are cited by.
#pragma once

#include <optional>
#include <string>
#include <vector>

class THadithHelper;

// The forms, tried in this order on the text without its outer blanks:
//
// | Form       | Typed                                 | Names                            |
// |------------|---------------------------------------|----------------------------------|
// | Number     | "2592", "007": one to nine digits     | the collection's own number, and |
// |            |                                       | that number in any scheme        |
// | Label      | "4290b", "3604.1", "1171.01": digits, | a label of any scheme, as text:  |
// |            | a sub-number, up to three letters     | "3604.1" is never "3604.10"      |
// | BookHadith | "39:19", "Book 39, Hadith 19",        | a label naming that book and     |
// |            | "book 39 hadith 19"                   | hadith, written either way       |
// | (none)     | anything else                         | a label written just so          |
//
// Letters match in either case, blanks around the parts do not count, and
// leading zeros of a number do not count ("039:019" is "39:19").
enum class TReferenceForm { None, Number, Label, BookHadith };

struct THadithReferenceParse {
    TReferenceForm Form = TReferenceForm::None;
    std::optional<int> Number; // the Number form's value
    // What a label must read as to be this reference; empty for empty text.
    std::string Key;
    // Why the text is not the number of a hadith, for a collection that has
    // nothing but its own numbers; empty for the Number form.
    std::string Message;
};

THadithReferenceParse ParseHadithReference(const std::string& Text);

// The key a stored label reads as, by the same table; two labels name the
// same reference when their keys are equal.
std::string ReferenceKey(const std::string& Label);

// One hadith a typed text names: by the collection's own number (Scheme
// empty) or by a scheme's label.
struct THadithMatch {
    int Hadith = 0;
    std::string Scheme;
    std::string Label;
    bool operator==(const THadithMatch& O) const {
        return Hadith == O.Hadith && Scheme == O.Scheme && Label == O.Label;
    }
};

// What a typed text names in a collection. One match: the hadith to show;
// several: the reader chooses; none: Message says why, and the page stays.
struct THadithLookup {
    std::vector<THadithMatch> Matches;
    std::string Message;
};

// The rules, by what the collection carries:
// - Only its own numbers (no references, or no collection): a number names
//   that number, even beyond the last hadith (the page then shows the last
//   one and says so); any other text names nothing.
// - References too: a number names the hadith of that own number first
//   when the collection has it, then every other hadith that carries the
//   number in a scheme. A number no hadith has or carries names that own
//   number, as without references. Other text names the hadiths whose label
//   in some scheme is the same reference; one match per hadith, in number
//   order, by the first scheme that matched.
THadithLookup FindHadithByReference(const std::string& Text, const THadithHelper* Collection);

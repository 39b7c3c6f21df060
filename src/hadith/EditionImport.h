// Reading hadith books given as editions: one JSON file per language edition
// of a book (or per section of one), {"metadata": {"name", "sections" |
// "section", "section_details" | "section_detail"}, "hadiths": [{
// "hadithnumber", "arabicnumber", "text", "grades": [{"name", "grade"}],
// "reference": {"book", "hadith"}}]}. The editions of one book become
// collections of one group that share their numbers.
#pragma once

#include "hadith/BookImport.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class TJsonValue;

// Which of the two public layouts a parsed file has.
enum class TBookShape { Chapters, Editions, Neither };
TBookShape BookShapeOf(const TJsonValue& Root);
// Why a file of neither layout is not a book: a message that names what is
// missing ("no list of \"hadiths\"", ...).
std::string BookShapeProblem(const TJsonValue& Root);

// The edition files of one book, added one by one as each is read (so only
// one parsed file is in memory at a time), then made into collections.
class TEditionBookBuilder {
public:
    TEditionBookBuilder();
    ~TEditionBookBuilder();
    TEditionBookBuilder(const TEditionBookBuilder&) = delete;
    TEditionBookBuilder& operator=(const TEditionBookBuilder&) = delete;

    // FileName gives the edition ("eng-name.json", or a folder so named for
    // a section file such as "eng-name/sections/3.json") and names the file
    // in messages. ETxError naming what is missing when Root is not an
    // edition, or naming both books when it belongs to another book than
    // the files before it.
    void Add(const std::string& FileName, const TJsonValue& Root);

    // The collections. Hadiths of every edition are matched by their
    // "hadithnumber" (as written) and numbered 1, 2, ... in the order of
    // that number, the same in every collection; where an edition lacks a
    // hadith or its text is empty, the record says so. Each hadith keeps
    // every number the files give as a reference, and each collection the
    // grades of its own edition. ETxError when no hadith can be imported.
    THadithBook Finish(const TBookProgress& Progress = {});

private:
    struct TState;
    std::unique_ptr<TState> F;
};

// The source files of one book as editions (see TEditionBookBuilder); each
// text is released once read.
struct TBookSourceFile {
    std::string FileName;
    std::string Text;
};
THadithBook ConvertHadithEditions(std::vector<TBookSourceFile> Files,
                                  const TBookProgress& Progress = {});

// The library benchmark collection (see LibraryCollection.h).
#include "LibraryCollection.h"

#include "hadith/CollectionWriter.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <sys/resource.h>

namespace {

// Word pools for the generated texts. Every Pick from them consumes one random number.
const char* const ArabicWords[] = {
    "قال",     "رسول",    "الله",   "صلى",    "عليه",   "وسلم",  "عن",      "أبي",     "هريرة",
    "رضي",     "عنه",     "الصلاة", "الصيام", "الزكاة", "الحج",  "الإيمان", "الإسلام", "النية",
    "الأعمال", "بالنيات", "وإنما",  "لكل",    "امرئ",   "ما",    "نوى",     "فمن",     "كانت",
    "هجرته",   "إلى",     "دنيا",   "يصيبها", "أو",     "امرأة", "ينكحها",  "الصدقة",  "الجنة"};

const char* const EnglishWords[] = {
    "the",     "messenger", "of",      "Allah",    "said",     "narrated",   "prayer", "fasting",
    "charity", "faith",     "deeds",   "are",      "judged",   "by",         "their",  "intentions",
    "and",     "he",        "who",     "migrates", "for",      "worldly",    "gain",   "or",
    "a",       "woman",     "to",      "marry",    "his",      "migration",  "was",    "what",
    "people",  "asked",     "about",   "month",    "answered", "them",       "then",   "in",
    "house",   "night",     "morning", "water",    "journey",  "companions", "book",   "pray"};

const char* const CategoryNames[] = {
    "Faith", "Knowledge",   "Ablution", "Prayer", "Charity",     "Fasting",      "Pilgrimage",
    "Trade", "Marriage",    "Manners",  "Food",   "Medicine",    "Supplication", "Repentance",
    "Jihad", "Inheritance", "Oaths",    "Dreams", "Afflictions", "Judgements"};

// N is deduced from the array, so the pools can grow without touching the callers.
template <size_t N> const char* Pick(std::mt19937& Rng, const char* const (&Words)[N]) {
    return Words[Rng() % N];
}

// Lengths spread evenly on a log scale: many short hadiths, a few long ones.
size_t TextLength(std::mt19937& Rng) {
    // Rng() yields 0 to 2^32 − 1, so Unit lies in [0, 1).
    const double Unit = static_cast<double>(Rng()) / 4294967296.0;
    // Unit 0 gives 100 bytes, Unit 0.5 about 893, and Unit near 1 about 7,980.
    return static_cast<size_t>(100.0 * std::exp(Unit * 4.38));
}

// Whole words are appended until Bytes is reached, so the text can overrun by one word. Sizes
// count UTF-8 bytes, so an Arabic word adds several bytes per letter. Bytes 0 gives an empty
// string.
std::string Words(std::mt19937& Rng, size_t Bytes, bool Arabic) {
    std::string Text;
    while (Text.size() < Bytes) {
        if (!Text.empty())
            Text += ' ';
        Text += Arabic ? Pick(Rng, ArabicWords) : Pick(Rng, EnglishWords);
        // About one English word in 40 is followed by a full stop or an italic "he said".
        if (!Arabic && Rng() % 40 == 0)
            Text += Rng() % 2 ? ". " : ", <I>he said</I>";
    }
    return Text;
}

} // namespace

bool WriteLibraryCollection(const std::string& FileName, const TLibraryCollectionOptions& Options) {
    // The fixed seed makes the random sequence, and so every text, the same on each call. Any
    // added, removed or reordered Rng() call changes all later hadiths.
    std::mt19937 Rng(20231117u);
    TCollectionSource S;
    S.ID = Options.ID;
    S.Name = Options.Name;
    S.Font = "FACE=\"Verdana\" SIZE=\"2\"";
    for (int N = 1; N <= Options.HadithCount; ++N) {
        const size_t Length = TextLength(Rng);
        // About 45% Arabic, the rest its English rendering.
        std::string Text = "<DIV DIR=RTL>" + Words(Rng, Length * 45 / 100, true) + "</DIV>" +
                           Words(Rng, Length * 55 / 100, false);
        // About one hadith in 30 gets a verse tag numbered from 1 to 114.
        if (Rng() % 30 == 0)
            Text += " <<QVERSE:" + std::to_string(Rng() % 114 + 1) + ":1>>";
        S.Records.push_back({"Narrated by " + std::string(Pick(Rng, EnglishWords)), Text});
        S.Categories.emplace_back(N, Options.SingleCategory.empty() ? Pick(Rng, CategoryNames)
                                                                    : Options.SingleCategory);
        // About a quarter of the hadiths get an information line.
        if (Rng() % 4 == 0)
            S.Information.emplace_back(N, "Graded by " + std::string(Pick(Rng, EnglishWords)));
    }
    return WriteCollectionFile(FileName, S);
}

double PeakResidentMegabytes() {
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes.
    return static_cast<double>(Usage.ru_maxrss) / 1024.0;
}

// A hadith in the languages of its group side by side: which collections
// stand in the columns of a page, in what order, and what a column shows
// for a hadith its collection does not hold.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class THadithHelper;

// The collections of Active's group in the columns of a page, left to right:
// Active and each other collection of its group, the left-to-right ones on
// the left (Active first among them) and the right-to-left ones on the right
// (Active the rightmost among them), each side in the group's order. Empty
// when "Show the Group's Languages Side by Side" is off or the group holds
// no other collection: the page is then the Active View's alone.
std::vector<const THadithHelper*> SideBySideColumns(const THadithHelper& Active);

// True for a collection whose text reads right to left (Arabic).
bool ReadsRightToLeft(const THadithHelper& Collection);

// Hadith N as a column shows it: its text and chain as the collection gives
// them, or a short notice when the collection holds fewer hadiths than N,
// its record of N is blank, or the record cannot be read.
struct TColumnHadith {
    bool Missing = false;
    std::string Text;   // empty when Missing
    std::string Chain;  // empty when Missing or the record has none
    std::string Notice; // HTML; empty unless Missing
};
TColumnHadith ColumnHadith(const THadithHelper& Collection, int N, bool WithChain);
// The same, without chains, for hadiths Numbers[0..Count) into Columns,
// deciphered together (faster than one by one; safe on a worker thread).
void ColumnHadiths(const THadithHelper& Collection, const int* Numbers, size_t Count,
                   TColumnHadith* Columns);

// The width of each of Count columns, in percent of the page.
std::string ColumnWidth(size_t Count);

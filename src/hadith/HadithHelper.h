// One hadith collection file (*.dbh) in memory: the header values, the three
// per-hadith tables, and the hadith records, which stay enciphered and are
// deciphered one at a time. Also the link keys that name a hadith in pages.
#pragma once

#include "base/TextUtils.h"
#include "data/Verification.h"
#include "hadith/HadithCitations.h"
#include "hadith/HadithMetaData.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Opening literal of the scripture-reference field inside hadith texts.
inline const std::string ScriptureTagOpen = "<<QVERSE:";

class THadithHelper : public TVerifiableObject {
public:
    // Loads the file; never raises for a bad file (test IsValid).
    explicit THadithHelper(const std::string& FileName);
    ~THadithHelper() override;
    THadithHelper(const THadithHelper&) = delete;
    THadithHelper& operator=(const THadithHelper&) = delete;

    // Fingerprint of everything after the header against CRCSL3.
    bool Verify() override;
    std::string GetModuleName() override { return "Hadith collection"; }

    // Properties, set by loading and constant afterwards.
    const std::string& FileName() const { return FFileName; }
    bool IsValid() const { return FIsValid; }
    uint32_t HeaderSize() const { return FHeaderSize; }
    const std::string& ExpectedFingerprint() const { return FExpectedFingerprint; }
    const std::string& CollectionID() const { return FCollectionID; }
    const std::string& CollectionName() const { return FCollectionName; }
    int HadithCount() const { return FHadithCount; }
    uint8_t TextFormat() const { return FTextFormat; }
    uint16_t CodePage() const { return FCodePage; }
    bool IsPlainText() const;
    bool WordHighlight() const { return FWordHighlight; }
    bool RightToLeftText() const { return FRightToLeftText; }
    bool RightToLeftInfo() const { return FRightToLeftInfo; }
    const std::string& TextAlign() const { return FTextAlign; }
    const std::string& FontTag() const { return FFontTag; }
    const std::string& FontFace() const { return FFontFace; }
    const std::string& Translator() const { return FTranslator; }
    const std::string& Description() const { return FDescription; }
    const TStringList& HeaderLines() const { return FHeaderLines; }
    const TStringList& HadithLines() const { return FHadithLines; }
    // Never null: empty tables stand in when the file did not hold them.
    const THadithCat& Categories() const { return *FCategories; }
    const THadithClass& Classes() const { return *FClasses; }
    const THadithInfo& Information() const { return *FInformation; }
    // References and grades the file carries beyond each hadith's number;
    // empty for a collection without them.
    const THadithCitations& Citations() const { return FCitations; }
    // Loading fills them; an importer or a test may set them in its place.
    void SetCitations(THadithCitations Citations) { FCitations = std::move(Citations); }
    // Why loading stopped (not shown to the user); empty after a clean load.
    const std::string& LoadError() const { return FLoadError; }
    // A number no other collection object of this run has: memory kept for
    // one collection is never taken for another that reuses its address.
    uint64_t Serial() const { return FSerial; }

    // Record operations. N outside 1..HadithCount (or beyond the records
    // held) raises ETxError "List index out of bounds (n)".
    std::string GetHadithRecord(int N) const;
    std::string GetNarratorChain(int N) const;
    std::string GetHadithText(int N) const;
    // Chain and text of hadith N as the two calls above give them, from one
    // reading of the record; BlankText when the record holds no text
    // (nothing, blanks or a chain alone).
    struct THadithParts {
        std::string Chain;
        std::string Text;
        bool BlankText = false;
    };
    THadithParts GetHadithParts(int N) const;
    // The parts of hadiths Numbers[0..Count), deciphered together (faster
    // than one by one); a hadith that cannot be read leaves the error
    // GetHadithParts would raise in Errors.
    void GetHadithParts(const int* Numbers, size_t Count, THadithParts* Parts,
                        std::exception_ptr* Errors) const;
    // Texts of hadiths First..First+Count-1, each as GetHadithText gives it,
    // deciphered together (faster than one by one). A hadith that cannot be
    // read leaves the error GetHadithText would raise in Errors.
    void GetHadithTexts(int First, size_t Count, std::string* Texts,
                        std::exception_ptr* Errors) const;
    std::string GetCategory(int N) const;
    std::string GetClassification(int N) const;
    std::string GetInformation(int N) const;

    void GetCategoryCounts(TStringList& List, bool Clear) const;
    void ListHadithsInCategory(TStringList& List, const std::string& Category, bool UseGroupKeys,
                               bool Append) const;
    // Reads every hadith the first time (ahead, on worker threads); the
    // numbers found are kept for later calls. A hadith that cannot be read
    // raises, with the entries before it already in List.
    void ListScriptureHadiths(TStringList& List, bool Append, bool UseGroupKeys) const;

private:
    std::string TextOfRecord(int N, std::string Record) const;
    THadithParts PartsOfRecord(int N, std::string Record) const;
    bool HoldsRecord(int N) const;
    void LoadCollection();
    void ReadHeader(TStringList& L);
    void ReadCitations(const TStringList& Body);
    std::string LinkKeyOf(int N, bool UseGroupKeys) const;
    std::string ConvertText(const std::string& Text) const;
    std::string RightToLeft(const std::string& Text) const;

    std::string FFileName;
    const uint64_t FSerial;
    bool FIsValid = false;
    uint32_t FHeaderSize = 0;
    std::string FExpectedFingerprint;
    std::string FCollectionID;
    std::string FCollectionName;
    int FHadithCount = 0;
    uint8_t FTextFormat = 0;
    uint16_t FCodePage = 0;
    bool FWordHighlight = false;
    bool FRightToLeftText = false;
    bool FRightToLeftInfo = false;
    std::string FTextAlign;
    std::string FFontTag;
    std::string FFontFace;
    std::string FTranslator;
    std::string FDescription;
    TStringList FHeaderLines;
    TStringList FHadithLines;
    std::unique_ptr<THadithCat> FCategories;
    std::unique_ptr<THadithClass> FClasses;
    std::unique_ptr<THadithInfo> FInformation;
    THadithCitations FCitations;
    std::string FLoadError;
    // The hadiths that quote scripture, once a full pass has found them.
    mutable std::vector<int> FScriptureHadiths;
    mutable bool FScriptureHadithsKnown = false;
};

// Link keys of hadith N: "HCOLL_" + upper-cased name, blanks as '_', + "_N",
// and "HGROUP_" + upper-cased group key + "_N".
std::string CollectionLinkKey(const std::string& Name, int N);
std::string GroupLinkKey(const std::string& GroupKey, int N);
// The number after the last '_'; 0 when there is none or it is not an integer.
int LinkKeyNumber(const std::string& Key);
// The name between "HCOLL_" and the last '_', with '_' back to blanks.
std::string LinkKeyCollection(const std::string& Key);
// The group key between "HGROUP_" and the last '_'.
std::string LinkKeyGroup(const std::string& Key);

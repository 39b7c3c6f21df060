// Required fonts check.
#include "windows/ReqFonts.h"

#include "base/AppGlobals.h"
#include "base/Shell.h"
#include "base/Translate.h"

const std::vector<TFontSubstitute>& FontSubstitutes() {
    // Built once on the first call and returned by reference, so every caller sees the same table.
    static const std::vector<TFontSubstitute> Table = {
        {"Traditional Arabic", "Amiri"},
        {"Verdana", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},
        // Other faces that collections made on Windows name.
        {"Arial", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"Times New Roman", "DejaVu Serif"},
        {"Courier New", "DejaVu Sans Mono"},
    };
    return Table;
}

std::string FontSubstituteOf(const std::string& Family) {
    // Linear search; the first matching row wins.
    for (const TFontSubstitute& S : FontSubstitutes())
        if (SameTextTrim(S.Family, Family))
            return S.Substitute;
    return std::string();
}

void TAppReqFonts::CheckReqFonts() {
    // A copy: a handler that adds names must not disturb this pass.
    const TStringList Names = ReqFonts;
    // OnFontMissing is tested for each name, so with no handler set the loop only runs the
    // lookups.
    for (const std::string& Name : Names)
        if (!IsFontInstalled(Name) && OnFontMissing)
            OnFontMissing(this, Name);
}

bool TAppReqFonts::IsFontInstalled(const std::string& Name) const {
    if (!InstalledFamilies)
        return false;
    // The family list is fetched again for every name, so checking N names queries the platform N
    // times.
    const TStringList Families = InstalledFamilies();
    if (IndexOfSameText(Families, Name) != -1)
        return true;
    const std::string Substitute = FontSubstituteOf(Name);
    // An empty substitute means no table row matched, so it is not looked up as a family name.
    return !Substitute.empty() && IndexOfSameText(Families, Substitute) != -1;
}

const TStringList& MainWindowReqFonts() {
    static const TStringList Names = {"Traditional Arabic", "MS Sans Serif", "Verdana"};
    return Names;
}

std::string FontMissingText(const std::string& FontName) {
    return "The font named \"" + FontName + "\" which " + AppTitle + " requires is missing." +
           "\r\n\r\n" +
           "Please install this font, otherwise certain text may not appear correctly.";
}

void ShowFontMissing(TAppReqFonts* Sender, const std::string& FontName) {
    (void)Sender;
    ShowMsgDlg(mkWarning, MsgHeightSmall, true,
               TxTranslate("TAppReqFonts", "Required Font Missing"), FontMissingText(FontName),
               mbsOK);
}

void CheckMainWindowFonts(TAppReqFonts& ReqFonts) {
    for (const std::string& Name : MainWindowReqFonts())
        ReqFonts.AddReqFont(Name);
    // Each call appends the three names to ReqFonts again, and repeated names are checked and
    // warned about again.
    ReqFonts.OnFontMissing = ShowFontMissing;
    ReqFonts.CheckReqFonts();
}

/*
 * Prepares a fuzz run once: it installs a shell that answers every message without output, makes a
 * private scratch folder under TMPDIR or /tmp, points the application path at it and removes it at
 * process exit. FuzzWriteFile and FuzzFolder build their paths from that folder, so FuzzSetUp must
 * run before them. FuzzEncipherLines turns plain text into text with each line enciphered.
 */
#include "FuzzSupport.h"

#include "base/AppGlobals.h"
#include "base/Shell.h"
#include "data/LineCipher.h"
#include "base/TextUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

// Messages are answered without a word: the fuzzer's output stays readable.
class TQuietShell : public TShell {
public:
    int ShowMessage(uint8_t, int, bool, const std::string&, const std::string&,
                    uint16_t Buttons) override {
        // Yes/No and Yes/No/Cancel questions are refused with No; every other message is
        // acknowledged with Ok.
        return Buttons == mbsYesNo || Buttons == mbsYesNoCancel ? mrNo : mrOk;
    }
};

std::string& Folder() {
    static std::string Path;
    return Path;
}

void RemoveFolder() {
    std::error_code Ignored;
    std::filesystem::remove_all(Folder(), Ignored);
}

} // namespace

void FuzzSetUp() {
    // A non-empty folder means set-up already ran, so repeated calls from each fuzz input do
    // nothing.
    if (!Folder().empty())
        return;
    static TQuietShell Quiet;
    SetShell(&Quiet);
    const char* Tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset and falls back to /tmp.
    std::string Pattern = std::string(Tmp && *Tmp ? Tmp : "/tmp") + "/tarvix-fuzz-XXXXXX";
    if (!mkdtemp(Pattern.data()))
        throw std::runtime_error("cannot make the fuzz scratch folder");
    // The trailing "/" lets FuzzWriteFile append a bare file name.
    Folder() = Pattern + "/";
    std::atexit(RemoveFolder);
    SetAppPath(Folder());
}

const std::string& FuzzFolder() {
    return Folder();
}

std::string FuzzWriteFile(const std::string& Name, const std::string& Bytes) {
    const std::string Path = Folder() + Name;
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    return Path;
}

std::string FuzzEncipherLines(const std::string& Text, int HeaderLines) {
    TStringList Lines = TextToLines(Text);
    for (size_t i = 0; i < Lines.size(); ++i) {
        const int Index = static_cast<int>(i) < HeaderLines ? static_cast<int>(i)
                                                            : static_cast<int>(i) - HeaderLines;
        Lines[i] = EncodeLine(Lines[i], Index);
    }
    return LinesToText(Lines);
}

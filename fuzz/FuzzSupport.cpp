#include "FuzzSupport.h"

#include "base/AppGlobals.h"
#include "base/Shell.h"
#include "data/LineCipher.h"
#include "base/TextUtils.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace {

// Messages are answered without a word: the fuzzer's output stays readable.
class TQuietShell : public TShell {
public:
    int ShowMessage(uint8_t, int, bool, const std::string&, const std::string&,
                    uint16_t Buttons) override {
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
    if (!Folder().empty())
        return;
    static TQuietShell Quiet;
    SetShell(&Quiet);
    // Every input is written to a file and read back: in memory that costs
    // no disk traffic. TMPDIR, when set, wins.
    const char* Tmp = std::getenv("TMPDIR");
    std::string Base = Tmp && *Tmp ? Tmp : "";
    if (Base.empty())
        Base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string Pattern = Base + "/tarvix-fuzz-XXXXXX";
    if (!mkdtemp(Pattern.data()))
        throw std::runtime_error("cannot make the fuzz scratch folder");
    Folder() = Pattern + "/";
    std::atexit(RemoveFolder);
    SetAppPath(Folder());
}

const std::string& FuzzFolder() {
    return Folder();
}

std::string FuzzWriteFile(const std::string& Name, const std::string& Bytes) {
    // The same file is rewritten in place for every input.
    const std::string Path = Folder() + Name;
    const int Fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (Fd < 0)
        std::abort(); // the scratch folder is gone: nothing after this would be tested
    size_t Done = 0;
    while (Done < Bytes.size()) {
        const ssize_t N = ::write(Fd, Bytes.data() + Done, Bytes.size() - Done);
        if (N <= 0)
            std::abort();
        Done += static_cast<size_t>(N);
    }
    ::close(Fd);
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

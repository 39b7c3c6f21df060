// The recitation server's reply to a verse request: the status line and
// headers, then the body that goes into the cache. The first byte splits the
// input: its value is the length of the header part.
#include "FuzzSupport.h"
#include "online/RemoteAudio.h"

#include <algorithm>
#include <filesystem>

namespace {

class TReplyClient : public THttpClient {
public:
    THttpResponse Reply;
    THttpResponse Get(const std::string&, int, const std::string&, int) override { return Reply; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    FuzzSetUp();
    if (Size == 0)
        return 0;
    const std::string Input(reinterpret_cast<const char*>(Data) + 1, Size - 1);
    const size_t HeaderSize = std::min<size_t>(Data[0], Input.size());
    TReplyClient Client;
    // A reply that breaks off is as likely as a whole one.
    Client.Reply.Connected = true;
    Client.Reply.Truncated = (Size & 1) != 0;
    Client.Reply.Header = Input.substr(0, HeaderSize);
    Client.Reply.Body = Input.substr(HeaderSize);
    static const std::string Cache = FuzzFolder() + "Cache";
    std::error_code Ignored;
    std::filesystem::remove_all(Cache, Ignored);
    static TQRemoteAudio& Audio = *[] {
        // An index naming the first verse's file, as the built content does.
        FuzzWriteFile("QRemoteAud.dbx",
                      FuzzEncipherLines("Tarvix Remote Recitation Index\nFormat=1\nVerses=6236\n"
                                        "Folder=/Quran_RAM/\n001001.ram\n",
                                        0));
        auto* A = new TQRemoteAudio; // lives for the whole run
        A->LoadAudioIndex();
        return A;
    }();
    Audio.SetCacheFolder(Cache);
    Audio.SetServer("audio.example");
    Audio.SetHttpClient(&Client);
    Audio.PlayVerse(1, 1);
    Audio.PlayVerseRef("001.001");
    return 0;
}

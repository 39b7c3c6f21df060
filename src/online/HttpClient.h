// The HTTP client the online services use: one blocking GET of a full
// address with a time-out and an optional HTTP proxy. The Qt program gives
// the network implementation; tests give a fake.
#pragma once

#include <functional>
#include <string>

// The time-out of every request of the online services.
inline constexpr int HttpTimeoutMs = 2500;
// The proxy port used when none (or no number) is given.
inline constexpr int DefaultProxyPort = 8080;

struct THttpResponse {
    // True when the server answered with an HTTP status line, whatever the
    // status; false for no connection, host not found, refusal, time-out.
    bool Connected = false;
    // The status line and the header lines, CR LF after each, as the server
    // sent them ("HTTP/1.1 404 Not Found\r\nContent-Type: ...\r\n").
    std::string Header;
    std::string Body;
    int Status = 0;    // the HTTP status, 0 without an answer
    std::string Error; // why there was no answer; empty otherwise
    // Connected, but the body did not arrive whole: the transfer broke off or
    // ended before the length the header announced.
    bool Truncated = false;
    // Not connected, yet the server took the connection and answered with
    // something that is no HTTP reply (or closed it without one).
    bool NotHttp = false;
};

class THttpClient {
public:
    virtual ~THttpClient() = default;
    // GET of a full address ("http://host[:port]/path?query"). The call
    // returns within TimeoutMs. An empty ProxyHost means a direct request;
    // otherwise the request goes through the HTTP proxy ProxyHost:ProxyPort.
    // Redirections are not followed: their status is the answer.
    virtual THttpResponse Get(const std::string& Url, int TimeoutMs, const std::string& ProxyHost,
                              int ProxyPort) = 0;
    // The same GET without waiting: Done gets the response later, on this
    // thread, while events go on; it is never called once the client is
    // destroyed. This plain version waits for Get and calls Done at once.
    using TResponseHandler = std::function<void(const THttpResponse&)>;
    virtual void GetAsync(const std::string& Url, int TimeoutMs, const std::string& ProxyHost,
                          int ProxyPort, const TResponseHandler& Done) {
        const THttpResponse Response = Get(Url, TimeoutMs, ProxyHost, ProxyPort);
        if (Done)
            Done(Response);
    }
};

// "http://" + Host + Path, with "/" put in front of a Path that lacks it.
// A Host that already names its scheme is kept as it is.
std::string HttpUrl(const std::string& Host, const std::string& Path);
// The number in Text when it is an integer text, else DefaultProxyPort.
int ProxyPortFromText(const std::string& Text);

// The network side of the online services' HTTP client: a blocking GET that
// keeps the windows painting while it waits, bounded by its time-out, and
// the same GET without waiting.
#pragma once

#include "online/HttpClient.h"

#include <memory>

class QObject;

class TQtHttpClient : public THttpClient {
public:
    TQtHttpClient();
    ~TQtHttpClient() override;

    // Each call uses its own network manager, so no connection or cache is
    // kept between requests. Input events wait until the request is over;
    // paint and timer events run meanwhile.
    THttpResponse Get(const std::string& Url, int TimeoutMs, const std::string& ProxyHost,
                      int ProxyPort) override;
    // Returns at once; every event, input included, goes on until Done.
    void GetAsync(const std::string& Url, int TimeoutMs, const std::string& ProxyHost,
                  int ProxyPort, const TResponseHandler& Done) override;

private:
    // Holds the requests under way; they end, unanswered, with it.
    std::unique_ptr<QObject> FPending;
};

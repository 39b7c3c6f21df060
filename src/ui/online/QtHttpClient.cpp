// GET over QNetworkAccessManager, blocking or not.
#include "ui/online/QtHttpClient.h"

#include "ui/controls/SlotGuard.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// Errors below this code are failures of the connection or the proxy; from
// it on the server has answered (with an error status or a bad reply).
constexpr int FirstAnswerErrorCode = QNetworkReply::ContentAccessDenied;

// The response header as the server sent it: the status line, then each
// header line.
std::string HeaderText(QNetworkReply& Reply, int Status) {
    const bool Http2 = Reply.attribute(QNetworkRequest::Http2WasUsedAttribute).toBool();
    const QByteArray Reason =
        Reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    QByteArray Text = (Http2 ? "HTTP/2 " : "HTTP/1.1 ") + QByteArray::number(Status);
    if (!Reason.isEmpty())
        Text += ' ' + Reason;
    Text += "\r\n";
    for (const QNetworkReply::RawHeaderPair& Pair : Reply.rawHeaderPairs())
        Text += Pair.first + ": " + Pair.second + "\r\n";
    return Text.toStdString();
}

// Sets up Manager for a request to Url; false (with Result.Error) when the
// address or the proxy cannot be used.
bool Prepare(QNetworkAccessManager& Manager, const QUrl& Address, const std::string& ProxyHost,
             int ProxyPort, THttpResponse& Result) {
    if (!Address.isValid() || Address.host().isEmpty()) {
        Result.Error = "Invalid address";
        return false;
    }
    if (ProxyHost.empty()) {
        Manager.setProxy(QNetworkProxy::NoProxy);
        return true;
    }
    if (ProxyPort < 1 || ProxyPort > 65535) {
        Result.Error = "Invalid proxy port";
        return false;
    }
    Manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QString::fromStdString(ProxyHost),
                                   static_cast<quint16>(ProxyPort)));
    return true;
}

QNetworkRequest MakeRequest(const QUrl& Address) {
    QNetworkRequest Request(Address);
    // A redirection is an answer of its own, as any other status.
    Request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    Request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // The body as sent, so its length can be held against the announced one.
    Request.setRawHeader("Accept-Encoding", "identity");
    return Request;
}

THttpResponse ResponseOf(QNetworkReply& Reply, bool TimedOut) {
    THttpResponse Result;
    const QVariant Status = Reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError Error = Reply.error();
    const bool ServerError = Error >= FirstAnswerErrorCode;
    if (TimedOut || !Status.isValid()) {
        Result.Error = TimedOut ? "Time-out" : Reply.errorString().toStdString();
        // The connection was taken, but what came back was no HTTP reply.
        Result.NotHttp =
            !TimedOut && (Error == QNetworkReply::RemoteHostClosedError || ServerError);
        return Result;
    }
    Result.Connected = true;
    Result.Status = Status.toInt();
    Result.Header = HeaderText(Reply, Result.Status);
    const QByteArray Body = Reply.readAll();
    Result.Body.assign(Body.constData(), static_cast<size_t>(Body.size()));
    const QVariant Length = Reply.header(QNetworkRequest::ContentLengthHeader);
    Result.Truncated = (Error != QNetworkReply::NoError && !ServerError) ||
                       (Length.isValid() && Length.toLongLong() != Body.size());
    return Result;
}

} // namespace

TQtHttpClient::TQtHttpClient() : FPending(std::make_unique<QObject>()) {}

TQtHttpClient::~TQtHttpClient() {
    // Requests under way end without an answer, even if closing them would
    // report one.
    for (QNetworkReply* Reply : FPending->findChildren<QNetworkReply*>())
        QObject::disconnect(Reply, nullptr, nullptr, nullptr);
}

THttpResponse TQtHttpClient::Get(const std::string& Url, int TimeoutMs,
                                 const std::string& ProxyHost, int ProxyPort) {
    THttpResponse Result;
    const QUrl Address(QString::fromStdString(Url));
    QNetworkAccessManager Manager;
    if (!Prepare(Manager, Address, ProxyHost, ProxyPort, Result))
        return Result;

    // Destroyed before the manager that made it.
    const std::unique_ptr<QNetworkReply> Reply(Manager.get(MakeRequest(Address)));
    QEventLoop Loop;
    QTimer Timer;
    Timer.setSingleShot(true);
    Timer.setTimerType(Qt::PreciseTimer); // a coarse timer may end the wait early
    bool TimedOut = false;
    QObject::connect(Reply.get(), &QNetworkReply::finished, &Loop, &QEventLoop::quit);
    QObject::connect(&Timer, &QTimer::timeout, &Loop, Guarded([&TimedOut, &Reply] {
        TimedOut = true;
        Reply->abort(); // emits finished, which ends the loop
    }));
    Timer.start(std::max(0, TimeoutMs));
    if (!Reply->isFinished())
        Loop.exec(QEventLoop::ExcludeUserInputEvents);
    Timer.stop();
    return ResponseOf(*Reply, TimedOut);
}

void TQtHttpClient::GetAsync(const std::string& Url, int TimeoutMs, const std::string& ProxyHost,
                             int ProxyPort, const TResponseHandler& Done) {
    const QUrl Address(QString::fromStdString(Url));
    // The request's manager, reply and timer go together when it ends or
    // when the client goes.
    auto* Manager = new QNetworkAccessManager(FPending.get());
    THttpResponse Refused;
    if (!Prepare(*Manager, Address, ProxyHost, ProxyPort, Refused)) {
        delete Manager;
        // Later, as any answer, so the caller's state is set up first.
        QTimer::singleShot(0, FPending.get(), Guarded([Done, Refused] {
                               if (Done)
                                   Done(Refused);
                           }));
        return;
    }
    QNetworkReply* Reply = Manager->get(MakeRequest(Address));
    auto* Timer = new QTimer(Manager);
    Timer->setSingleShot(true);
    Timer->setTimerType(Qt::PreciseTimer);
    auto TimedOut = std::make_shared<bool>(false);
    QObject::connect(Timer, &QTimer::timeout, Manager, Guarded([Reply, TimedOut] {
                         *TimedOut = true;
                         Reply->abort();
                     }));
    // The answer runs the caller's code: it may throw.
    QObject::connect(Reply, &QNetworkReply::finished, Manager,
                     Guarded([Manager, Reply, Timer, TimedOut, Done] {
                         Timer->stop();
                         const THttpResponse Response = ResponseOf(*Reply, *TimedOut);
                         // Disconnected first: going with the client must not answer.
                         QObject::disconnect(Reply, nullptr, Manager, nullptr);
                         Manager->deleteLater();
                         if (Done)
                             Done(Response);
                     }));
    Timer->start(std::max(0, TimeoutMs));
}

#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/net/HttpHeaders.h"
#include "engine/net/WebRequestSpec.h"
#include "engine/net/WebResponse.h"

namespace engine::net::detail {

// One libcurl easy handle set up for a request, with the callbacks that collect the response. The transfer is
// driven by one thread at a time (the App's transfer thread or a blocking caller); the received byte count,
// the expected length and the abort flag may be read and set from any thread.
class CurlTransfer {
  public:
    explicit CurlTransfer(const WebRequestSpec& spec);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return _easy; }

    // Called on the driving thread while the transfer runs; returning false aborts it.
    void SetKeepGoing(std::function<bool()> keepGoing) { _keepGoing = std::move(keepGoing); }
    void RequestAbort() { _abortRequested.store(true); }

    std::uint64_t ReceivedBytes() const { return _received.load(); }
    // The announced body length, or -1 while it is unknown.
    std::int64_t ExpectedBytes() const { return _expected.load(); }
    // The fraction of the announced body received so far; 0 while the length is unknown.
    float Fraction() const;

    // The response, once libcurl has ended the transfer with `code`. Moves the body out.
    WebResponse Finish(CURLcode code);

  private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                          curl_off_t);
    bool ShouldStop();

    CURL* _easy = nullptr;
    curl_slist* _headerList = nullptr;
    std::string _requestBody;
    std::uint64_t _maxBodyBytes = 0;
    bool _tooLarge = false;
    char _errorText[CURL_ERROR_SIZE] = {};
    std::function<bool()> _keepGoing;
    std::atomic<bool> _abortRequested{false};
    bool _stopped = false;
    std::atomic<std::uint64_t> _received{0};
    std::atomic<std::int64_t> _expected{-1};
    std::string _body;
    HttpHeaders _headers;
};

// The response of an aborted request: a connection error "Request aborted", with nothing received.
WebResponse AbortedResponse();

// libcurl's process-wide set-up, done once before the first handle is made.
void InitCurlOnce();

}  // namespace engine::net::detail

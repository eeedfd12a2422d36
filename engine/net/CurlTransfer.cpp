#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>

namespace engine::net::detail {
namespace {

std::string_view Trim(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw std::runtime_error("libcurl could not be initialised.");
    });
}

WebResponse AbortedResponse() {
    return {WebRequestResult::ConnectionError, 0, "Request aborted", {}, {}};
}

CurlTransfer::CurlTransfer(const WebRequestSpec& spec)
    : _requestBody(spec.body), _maxBodyBytes(spec.maxBodyBytes) {
    InitCurlOnce();
    _easy = curl_easy_init();
    if (!_easy)
        throw std::runtime_error("libcurl could not make a request handle.");

    curl_easy_setopt(_easy, CURLOPT_URL, spec.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(spec.timeout.count()));
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorText);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_easy, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
    curl_easy_setopt(_easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(_easy, CURLOPT_NOPROGRESS, 0L);
    // An announced length above the limit ends the transfer before the body; OnBody counts the rest.
    if (_maxBodyBytes > 0)
        curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(_maxBodyBytes));

    if (spec.method == "HEAD") {
        curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
    } else if (spec.method != "GET") {
        if (spec.method != "POST")
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, spec.method.c_str());
        if (spec.method == "POST" || !_requestBody.empty()) {
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(_requestBody.size()));
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _requestBody.c_str());
        }
    }

    for (const auto& [name, value] : spec.headers.All()) {
        // "Name;" is libcurl's way to send a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        _headerList = curl_slist_append(_headerList, line.c_str());
    }
    if (_headerList)
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headerList);
}

CurlTransfer::~CurlTransfer() {
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headerList);
}

float CurlTransfer::Fraction() const {
    std::int64_t expected = ExpectedBytes();
    if (expected <= 0)
        return 0.0f;
    return std::min(1.0f,
                    static_cast<float>(static_cast<double>(ReceivedBytes()) / static_cast<double>(expected)));
}

WebResponse CurlTransfer::Finish(CURLcode code) {
    if (_stopped)
        return AbortedResponse();
    WebResponse response;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &response.code);
    if (_tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.result = WebRequestResult::ConnectionError;
        response.error = "too large: more than " + std::to_string(_maxBodyBytes) + " bytes";
        std::string().swap(_body);  // what came of it is of no use
    } else if (code != CURLE_OK) {
        response.result = WebRequestResult::ConnectionError;
        response.error = _errorText[0] ? _errorText : curl_easy_strerror(code);
    } else if (response.code >= 400) {
        response.result = WebRequestResult::ProtocolError;
        response.error = "HTTP error " + std::to_string(response.code);
    } else {
        response.result = WebRequestResult::Success;
    }
    response.body = std::move(_body);
    response.headers = std::move(_headers);
    return response;
}

bool CurlTransfer::ShouldStop() {
    if (!_stopped && (_abortRequested.load() || (_keepGoing && !_keepGoing())))
        _stopped = true;
    return _stopped;
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (transfer.ShouldStop())
        return 0;  // libcurl ends the transfer with a write error
    if (transfer._maxBodyBytes > 0 && transfer._body.size() + size * count > transfer._maxBodyBytes) {
        transfer._tooLarge = true;
        return 0;
    }
    transfer._body.append(data, size * count);
    transfer._received.fetch_add(size * count);
    return size * count;
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        transfer._headers = {};  // a new response begins (after a redirect or an interim "100 Continue")
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        transfer._headers.Add(std::string(Trim(line.substr(0, colon))),
                              std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
}

int CurlTransfer::OnProgress(void* self, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (downloadTotal > 0)
        transfer._expected.store(downloadTotal);
    return transfer.ShouldStop() ? 1 : 0;
}

}  // namespace engine::net::detail

/*
 * Runs transfers on one worker thread, which alone adds, removes and drives handles on the multi
 * handle. Start and Cancel put work in two lists guarded by the mutex and wake the loop; Run swaps
 * the lists out, applies them, lets libcurl work and hands each finished response to its callback.
 * Run's local map keeps a transfer alive from its start until it completes or is cancelled.
 */
#include "engine/net/TransferThread.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/loop/App.h"

namespace engine::net::detail {
namespace {

// The App's handle on its transfer thread.
struct AppTransferThread {
    std::shared_ptr<TransferThread> thread = std::make_shared<TransferThread>();
};

}  // namespace

std::shared_ptr<TransferThread> TransferThread::OfCurrentApp() {
    return App::Current().Local<AppTransferThread>().thread;
}

TransferThread::TransferThread() {
    InitCurlOnce();
    _multi = curl_multi_init();
    if (!_multi)
        throw std::runtime_error("libcurl could not make a transfer handle.");
    // The thread starts last, since Run uses the multi handle at once.
    _thread = std::thread([this] { Run(); });
}

TransferThread::~TransferThread() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    // The flag is set before the wake-up, so the loop sees it on its next pass instead of sleeping
    // out the poll. Cleanup waits for the join because Run still uses the handle until then.
    curl_multi_wakeup(_multi);
    _thread.join();
    curl_multi_cleanup(_multi);
}

void TransferThread::Start(std::shared_ptr<CurlTransfer> transfer, Finished finished) {
    {
        std::lock_guard lock(_mutex);
        _starts.push_back({std::move(transfer), std::move(finished)});
    }
    curl_multi_wakeup(_multi);
}

void TransferThread::Cancel(std::shared_ptr<CurlTransfer> transfer) {
    {
        std::lock_guard lock(_mutex);
        _cancels.push_back(std::move(transfer));
    }
    curl_multi_wakeup(_multi);
}

void TransferThread::Run() {
    std::unordered_map<CURL*, Pending> running;
    for (;;) {
        std::vector<Pending> starts;
        std::vector<std::shared_ptr<CurlTransfer>> cancels;
        {
            std::lock_guard lock(_mutex);
            if (_stopping)
                break;
            // Swapping keeps the lock short, and callbacks run without it, so they may call Start
            // or Cancel without a deadlock.
            starts.swap(_starts);
            cancels.swap(_cancels);
        }
        // Starts first: a request cancelled right after it was started has both in one batch.
        for (auto& start : starts) {
            CURL* easy = start.transfer->Handle();
            if (CURLMcode added = curl_multi_add_handle(_multi, easy); added != CURLM_OK) {
                WebResponse response{
                    WebRequestResult::ConnectionError, 0, curl_multi_strerror(added), {}, {}};
                start.finished(std::move(response));
                continue;
            }
            running.emplace(easy, std::move(start));
        }
        for (auto& cancel : cancels) {
            // A transfer that has already finished is not in the map, so a late cancel does
            // nothing.
            if (auto found = running.find(cancel->Handle()); found != running.end()) {
                curl_multi_remove_handle(_multi, found->first);
                running.erase(found);
            }
        }

        int active = 0;
        curl_multi_perform(_multi, &active);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // The message is read before the handle is removed, because libcurl does not keep it
            // valid after that.
            CURL* easy = message->easy_handle;
            CURLcode code = message->data.result;
            curl_multi_remove_handle(_multi, easy);
            auto found = running.find(easy);
            Pending done = std::move(found->second);
            running.erase(found);
            done.finished(done.transfer->Finish(code));
        }
        // Waits for socket activity, libcurl's next time-out or a wake-up, at most one second.
        curl_multi_poll(_multi, nullptr, 0, 1000, nullptr);
    }
    // Handles are detached before the map releases their transfers; the callbacks of these
    // requests are not called.
    for (auto& [easy, pending] : running)
        curl_multi_remove_handle(_multi, easy);
}

}  // namespace engine::net::detail

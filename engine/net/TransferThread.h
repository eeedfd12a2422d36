#pragma once

#include <curl/curl.h>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/CurlTransfer.h"

namespace engine::net::detail {

// The thread that runs every web request of an App, over one libcurl multi handle. The App owns it (as App
// state), so it ends with the App: requests still running are dropped and their connections closed, and the
// thread is joined.
class TransferThread {
  public:
    using Finished = std::function<void(WebResponse)>;

    TransferThread();
    ~TransferThread();
    TransferThread(const TransferThread&) = delete;
    TransferThread& operator=(const TransferThread&) = delete;

    // The current App's transfer thread, started on first use. Main thread only.
    static std::shared_ptr<TransferThread> OfCurrentApp();

    // Runs the transfer; `finished` is called on this thread with the response, unless the transfer is
    // cancelled first or the thread ends.
    void Start(std::shared_ptr<CurlTransfer> transfer, Finished finished);
    // Drops the transfer wherever it stands; its `finished` is not called.
    void Cancel(std::shared_ptr<CurlTransfer> transfer);

  private:
    struct Pending {
        std::shared_ptr<CurlTransfer> transfer;
        Finished finished;
    };
    void Run();

    CURLM* _multi;
    std::mutex _mutex;
    std::vector<Pending> _starts;
    std::vector<std::shared_ptr<CurlTransfer>> _cancels;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace engine::net::detail

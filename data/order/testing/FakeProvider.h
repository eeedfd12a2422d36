#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/providers/LoadProviderInterfaces.h"
#include "data/providers/SaveProviderInterfaces.h"

namespace Orvanta::Core::DataManager::testing {

// A provider for queue tests. Every load and save is recorded and waits until the test answers it; the calls
// on one path are answered in the order they came. Loads of every form are served from one text: a string
// load gets it as it is, a byte load its bytes, a JSON or binary load what the decoder makes of it (nothing
// when it cannot). Paths can be set to answer at once or to throw from the call itself.
class FakeProvider final : public Provider::ILoadBytesSerializeProvider,
                           public Provider::ILoadStringSerializeProvider,
                           public Provider::ILoadBinarySerializeProvider,
                           public Provider::ILoadJsonSerializeProvider,
                           public Provider::ISaveStringSerializeProvider {
  public:
    // Answers the oldest waiting call on the path: a load with the content (nothing for the empty result), a
    // save with whether the content is present. Returns false when no call waits there.
    bool Reply(const std::string& path, std::optional<std::string> content);
    bool ReplySave(const std::string& path, bool saved);
    // Fails the oldest waiting call on the path with the error.
    bool Fail(const std::string& path, std::exception_ptr error);

    // Drops every waiting call, including those that the cancelled tasks make meanwhile; each ends as
    // cancelled.
    void CancelWaiting();

    // Later calls on the path are answered at once with the content.
    void AnswerAtOnce(const std::string& path, std::optional<std::string> content);
    // Later calls on the path throw std::runtime_error before returning a task.
    void ThrowOnCall(const std::string& path);

    // Every call, in order, as "load <path>" or "save <path> <subject>".
    const std::vector<std::string>& Calls() const { return _calls; }
    std::size_t Waiting(const std::string& path) const;

    engine::Task<std::optional<Provider::Bytes>> LoadBytesAsync(std::string path) override;
    void LoadBytesAsync(std::string path, Provider::LoadCallback<Provider::Bytes> onLoaded) override;
    engine::Task<std::optional<std::string>> LoadStringAsync(std::string path) override;
    void LoadStringAsync(std::string path, Provider::LoadCallback<std::string> onLoaded) override;
    engine::Task<bool> SaveStringAsync(std::string path, std::string subject) override;
    void SaveStringAsync(std::string path, std::string subject, Provider::SaveCallback onSaved) override;

  protected:
    engine::Task<Provider::LoadedValue> LoadBinaryValueAsync(std::string path,
                                                             Provider::StreamDecoder decode) override;
    void LoadBinaryValueAsync(std::string path, Provider::StreamDecoder decode,
                              std::function<void(Provider::LoadedValue)> onLoaded) override;
    engine::Task<Provider::LoadedValue> LoadJsonValueAsync(std::string path,
                                                           Provider::TextDecoder decode) override;
    void LoadJsonValueAsync(std::string path, Provider::TextDecoder decode,
                            std::function<void(Provider::LoadedValue)> onLoaded) override;

  private:
    struct WaitingCall {
        std::string path;
        std::function<void(const std::optional<std::string>&)> reply;
        std::function<void(std::exception_ptr)> fail;
    };

    // Records the call and gives the task that the reply completes, converted by `make`.
    template <class R>
    engine::Task<R> Await(std::string call, const std::string& path,
                          std::function<R(const std::optional<std::string>&)> make);
    template <class R, class Callback>
    void Deliver(engine::Task<R> task, Callback callback);

    std::vector<std::string> _calls;
    std::deque<WaitingCall> _waiting;
    std::vector<std::pair<std::string, std::optional<std::string>>> _atOnce;
    std::set<std::string> _throwing;
};

}  // namespace Orvanta::Core::DataManager::testing

/*
 * Drives a file provider through its save forms by name and reads the results back as numbers.
 * Save looks the form up in a table and hands it the text ValueText makes for n; LoadAll picks the
 * loads that match the form's content and turns each result into a number again through NumberOf,
 * which accepts complete values only. The asynchronous forms and loads finish while the App steps,
 * so Await and Called run frames until a task completes or a callback arrives.
 */
#include "data/savekill/SaveForms.h"

#include <google/protobuf/wrappers.pb.h>

#include <charconv>
#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>

#include "data/providers/MessageParser.h"
#include "data/providers/testing/ContentSamples.h"

namespace Orvanta::Core::DataManager::SaveKill {

namespace {

using engine::io::Bytes;
using google::protobuf::StringValue;
using Provider::FileProvider;
using Provider::MessageParser;
using testing::Sample;

// Runs frames until the condition holds, blocking on work from the worker threads in between.
template <class Condition>
void RunUntil(engine::App& app, Condition condition) {
    // The condition is tested first, so work that is already done costs no frame. There is no time
    // limit: the condition must come true at some point, or this never returns.
    while (!condition()) {
        app.MainQueue().WaitForWork(std::chrono::milliseconds(50));
        app.Step(1.0f / 60.0f);
    }
}

template <class T>
T Await(engine::App& app, engine::Task<T> task) {
    RunUntil(app, [&] { return task.IsCompleted(); });
    return task.GetResult();
}

template <class R>
R Called(engine::App& app, const std::function<void(std::function<void(const R&)>)>& start) {
    // For a load, R is itself an optional. A callback that reports nothing still fills the outer
    // optional, so the wait ends and the empty inner one is returned. The callback writes to this
    // local, which is why the function may not return before it has run.
    std::optional<R> result;
    start([&](const R& value) { result = value; });
    RunUntil(app, [&] { return result.has_value(); });
    return *result;
}

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

StringValue Message(const std::string& text) {
    StringValue message;
    message.set_value(text);
    return message;
}

std::optional<int> NumberOfText(const std::optional<std::string>& text) {
    return text ? NumberOf(*text) : std::nullopt;
}

std::optional<int> NumberOfBytes(const std::optional<Bytes>& bytes) {
    return bytes ? NumberOf(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

// A sample holds the value's text and its number, which must agree.
std::optional<int> NumberOfSample(const std::optional<Sample>& sample) {
    if (!sample)
        return std::nullopt;
    std::optional<int> number = NumberOf(sample->Name);
    // A Name that reads as 7 beside a Count of 8 gives nothing, and so does a Name that is no
    // complete value, since an empty optional never equals a number.
    return number == sample->Count ? number : std::nullopt;
}

using SaveFunction =
    std::function<bool(engine::App&, FileProvider&, const std::string&, const std::string&, int)>;

const std::map<std::string, SaveFunction>& SaveTable() {
    // The names are more than labels: KindOf searches them for "Save" and the kind, so a new form
    // must keep that pattern and have a matching branch in LoadAll. The int is the value's number,
    // which the Sample forms store as Count; the others carry it in the text alone.
    static const std::map<std::string, SaveFunction> table = {
        {"plain SaveString",
         [](auto&, FileProvider& f, auto& p, auto& v, int) { return f.SaveString(p, v); }},
        {"callback SaveStringAsync",
         [](auto& app, FileProvider& f, auto& p, auto& v, int) {
             return Called<bool>(app, [&](auto done) { f.SaveStringAsync(p, v, done); });
         }},
        {"awaitable SaveStringAsync", [](auto& app, FileProvider& f, auto& p, auto& v,
                                         int) { return Await(app, f.SaveStringAsync(p, v)); }},
        {"plain SaveBytes",
         [](auto&, FileProvider& f, auto& p, auto& v, int) { return f.SaveBytes(p, BytesOf(v)); }},
        {"callback SaveBytesAsync",
         [](auto& app, FileProvider& f, auto& p, auto& v, int) {
             return Called<bool>(app, [&](auto done) { f.SaveBytesAsync(p, BytesOf(v), done); });
         }},
        {"awaitable SaveBytesAsync", [](auto& app, FileProvider& f, auto& p, auto& v,
                                        int) { return Await(app, f.SaveBytesAsync(p, BytesOf(v))); }},
        {"callback SaveJsonAsync",
         [](auto& app, FileProvider& f, auto& p, auto& v, int n) {
             return Called<bool>(app, [&](auto done) { f.SaveJsonAsync(p, Sample{v, n}, done); });
         }},
        {"awaitable SaveJsonAsync",
         [](auto& app, FileProvider& f, auto& p, auto& v, int n) {
             return Await(app, f.SaveJsonAsync(p, Sample{v, n}));
         }},
        {"callback SaveBinaryAsync",
         [](auto& app, FileProvider& f, auto& p, auto& v, int n) {
             return Called<bool>(app, [&](auto done) { f.SaveBinaryAsync(p, Sample{v, n}, done); });
         }},
        {"awaitable SaveBinaryAsync",
         [](auto& app, FileProvider& f, auto& p, auto& v, int n) {
             return Await(app, f.SaveBinaryAsync(p, Sample{v, n}));
         }},
        {"callback SaveProtobufAsync",
         [](auto& app, FileProvider& f, auto& p, auto& v, int) {
             return Called<bool>(app, [&](auto done) { f.SaveProtobufAsync(Message(v), p, done); });
         }},
        {"awaitable SaveProtobufAsync", [](auto& app, FileProvider& f, auto& p, auto& v,
                                           int) { return Await(app, f.SaveProtobufAsync(Message(v), p)); }},
    };
    return table;
}

// The kind of content a form writes, which decides the loads that read it back.
std::string KindOf(const std::string& form) {
    for (const char* kind : {"String", "Bytes", "Json", "Binary", "Protobuf"})
        if (form.find(std::string("Save") + kind) != std::string::npos)
            return kind;
    throw std::invalid_argument("unknown save form: " + form);
}

}  // namespace

const std::vector<std::string>& SaveForms() {
    static const std::vector<std::string> forms = [] {
        std::vector<std::string> names;
        // The table is a sorted map, so the forms come out in alphabetical order, not in the order
        // they are written above.
        for (const auto& [name, save] : SaveTable())
            names.push_back(name);
        return names;
    }();
    return forms;
}

std::string ValueText(int n) {
    std::string number = std::to_string(n);
    // The filler runs from 100 to 5188 characters and starts over every 97 values, while the
    // letter repeats every 26. For 98 the remainders are 1 and 20, giving 153 times 'u' between
    // "98|" and "|98". Neighbouring values thus differ in both length and letter.
    std::size_t length = 100 + static_cast<std::size_t>(n % 97) * 53;
    return number + "|" + std::string(length, static_cast<char>('a' + n % 26)) + "|" + number;
}

std::optional<int> NumberOf(std::string_view text) {
    int n = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Empty text, text without a leading number and a number too large for an int all end here.
    // Negative numbers do too, as ValueText counts on n being 0 or more.
    if (error != std::errc() || n < 0)
        return std::nullopt;
    // Parsing stops at the first '|', so the number alone proves little. Building the value again
    // and comparing all of it rejects a missing tail, foreign filler or a different spelling such
    // as "007|".
    return text == ValueText(n) ? std::optional(n) : std::nullopt;
}

bool Save(engine::App& app, FileProvider& files, const std::string& form, const std::string& path, int n) {
    auto found = SaveTable().find(form);
    // A wrong name throws, which leaves false to mean that the save itself reported failure.
    if (found == SaveTable().end())
        throw std::invalid_argument("unknown save form: " + form);
    return found->second(app, files, path, ValueText(n), n);
}

std::vector<std::optional<int>> LoadAll(engine::App& app, FileProvider& files, const std::string& form,
                                        const std::string& path) {
    std::string kind = KindOf(form);
    // The loads in a braced list run from left to right, each finished before the next begins, so
    // they never overlap.
    if (kind == "String")
        return {NumberOfText(files.LoadString(path)), NumberOfText(Await(app, files.LoadStringAsync(path))),
                NumberOfText(Called<std::optional<std::string>>(
                    app, [&](auto done) { files.LoadStringAsync(path, done); }))};
    if (kind == "Bytes")
        return {NumberOfBytes(files.LoadBytes(path)), NumberOfBytes(Await(app, files.LoadBytesAsync(path)))};
    if (kind == "Json")
        return {NumberOfSample(Await(app, files.LoadJsonAsync<Sample>(path))),
                NumberOfSample(Called<std::optional<Sample>>(
                    app, [&](auto done) { files.LoadJsonAsync<Sample>(path, done); }))};
    if (kind == "Binary")
        return {NumberOfSample(Await(app, files.LoadBinaryAsync<Sample>(path))),
                NumberOfSample(Called<std::optional<Sample>>(
                    app, [&](auto done) { files.LoadBinaryAsync<Sample>(path, done); }))};
    auto message = Await(app, files.LoadProtobufAsync(MessageParser<StringValue>(), path));
    return {message ? NumberOf(message->value()) : std::nullopt};
}

}  // namespace Orvanta::Core::DataManager::SaveKill

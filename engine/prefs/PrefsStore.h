#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/BackgroundFileWriter.h"

namespace engine {

class ThreadPool;

// The preferences store: typed key-value entries (32-bit integer, 32-bit float, string) kept in memory and
// written to the file "prefs.json" in its folder by Save. A key holds one kind of entry at a time; setting
// another kind replaces it, and reading a key as a kind it does not hold gives the default. Floats keep their
// exact 32-bit pattern, NaN payloads included. Used on the main thread.
//
// A store of its own writes at each Save. A store that defers its saves (as the App's does) only notes a
// Save; its owner calls Flush once per frame, which hands the entries to a worker to write, so a frame costs
// one write however often it saves and the main thread never waits for the disk. Destroying a deferring store
// waits for its writes and writes a save not yet flushed.
class PrefsStore {
  public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Loads the folder's file when there is one. An entry that cannot be read (a value of the wrong kind) is
    // left out, and a file that cannot be read at all gives an empty store; either is logged as an error
    // naming what was left out, and the file is kept aside (see io::KeepAside) by the next Save before that
    // replaces it.
    explicit PrefsStore(std::filesystem::path folder);
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    bool HasKey(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every entry to the file, replacing it atomically, when anything changed since the last save or
    // the last write failed; the folder is created when missing. A failure is logged as an error and the
    // entries stay in memory for the next Save. A deferring store writes at its next Flush instead.
    void Save();

    // Makes Save wait for Flush.
    void DeferSaves() { _deferSaves = true; }
    // Whether a deferred Save waits for Flush.
    bool SavePending() const { return _saveRequested; }
    // Hands what the saves since the last flush asked for to a worker of the pool, when they asked for
    // anything.
    void Flush(ThreadPool& workers);
    // Blocks until the writes handed to workers are done.
    void WaitForWrites() { _writer.Wait(); }
    // How many writes of the file have completed.
    std::size_t Writes() const { return _writer.Writes(); }

    std::filesystem::path FilePath() const { return _folder / kFileName; }

  private:
    struct FloatBits {
        std::uint32_t bits;
    };
    using Entry = std::variant<std::int32_t, FloatBits, std::string>;

    template <class Kind>
    const Kind* Find(std::string_view key) const;
    void Set(std::string_view key, Entry entry);
    void Load();
    // The file's content; first keeps an unreadable file aside, and gives nothing (logged) when that fails.
    std::optional<std::string> Text();

    std::filesystem::path _folder;
    std::map<std::string, Entry, std::less<>> _entries;
    bool _changed = false;
    // The file did not read whole: the next Save keeps it aside before replacing it.
    bool _keepFileAside = false;
    bool _deferSaves = false;
    // A Save waits for the next Flush.
    bool _saveRequested = false;
    io::BackgroundFileWriter _writer;
};

}  // namespace engine

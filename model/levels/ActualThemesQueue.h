#pragma once

#include <optional>

#include "Levels.pb.h"

namespace Client::Protobuf {

// The queue operations of the cached-themes list, over a list that the caller owns. The head is the theme in
// play. Only Enqueue keeps the list to MaxQueueSize; a parsed, merged or copied list keeps every entry.
class ActualThemesQueue {
  public:
    static constexpr int MaxQueueSize = 4;

    explicit ActualThemesQueue(com::orvanta::quintavo::ActualThemesList& list) : _list(list) {}

    // Appends the theme, first dropping the head when the list already holds MaxQueueSize or more.
    // Nothing changes for an absent theme.
    void Enqueue(std::optional<com::orvanta::quintavo::ThemeData> theme);
    // Removes and returns the head; nothing on an empty list.
    std::optional<com::orvanta::quintavo::ThemeData> Dequeue();
    // The head, left in place; null on an empty list.
    const com::orvanta::quintavo::ThemeData* Peek() const;
    void Clear();
    int Count() const;
    bool IsFull() const;
    bool IsEmpty() const;
    // A read-only view of the same entries, not a copy.
    const google::protobuf::RepeatedPtrField<com::orvanta::quintavo::ThemeData>& AsReadOnly() const;

  private:
    com::orvanta::quintavo::ActualThemesList& _list;
};

}  // namespace Client::Protobuf

#pragma once

#include <optional>
#include <string>

#include "model/records/FeatureType.h"

namespace Client::Scripts::DataManger {

// A part of the game that can be switched on and off.
class IFeature {
  public:
    virtual ~IFeature() = default;
    virtual Data::FeatureType FeatureType() const = 0;
};

// A feature decided by a value of type T: it answers whether it is on and takes new values, telling whether
// anything changed.
template <class T>
class AFeature : public IFeature {
  public:
    // The feature's content group key; absent until a subclass sets it.
    const std::optional<std::string>& GroupKey() const { return _groupKey; }

    virtual bool IsEnabled() const = 0;
    // A hook for reacting to a change of state.
    virtual void HandleFeatureStateChange() = 0;
    // Stores the new value when it differs from the held one; the answer says whether it did.
    virtual bool TrySetNewValue(T newValue) = 0;

  protected:
    AFeature() = default;

    std::optional<std::string> _groupKey;
};

// A feature whose deciding value is its content group key: on while the key is neither absent nor empty.
// Keys compare exactly; an absent key equals only an absent one.
class AGroupKeyFeature : public AFeature<std::optional<std::string>> {
  public:
    bool IsEnabled() const override { return _groupKey.has_value() && !_groupKey->empty(); }
    void HandleFeatureStateChange() override {}
    bool TrySetNewValue(std::optional<std::string> newValue) override;

  protected:
    explicit AGroupKeyFeature(std::optional<std::string> groupKey) { _groupKey = std::move(groupKey); }
};

class DailyFeature final : public AGroupKeyFeature {
  public:
    explicit DailyFeature(std::optional<std::string> groupKey) : AGroupKeyFeature(std::move(groupKey)) {}
    Data::FeatureType FeatureType() const override { return Data::FeatureType::Daily; }
};

class DailyGoalsFeature final : public AGroupKeyFeature {
  public:
    explicit DailyGoalsFeature(std::optional<std::string> groupKey) : AGroupKeyFeature(std::move(groupKey)) {}
    Data::FeatureType FeatureType() const override { return Data::FeatureType::DailyGoals; }
};

class QuizFeature final : public AGroupKeyFeature {
  public:
    explicit QuizFeature(std::optional<std::string> groupKey) : AGroupKeyFeature(std::move(groupKey)) {}
    Data::FeatureType FeatureType() const override { return Data::FeatureType::Quiz; }
};

// The classes, switched by a flag of their own.
class ClassesFeature final : public AFeature<bool> {
  public:
    explicit ClassesFeature(bool isEnabled) : _isEnabled(isEnabled) {}
    Data::FeatureType FeatureType() const override { return Data::FeatureType::Classes; }
    bool IsEnabled() const override { return _isEnabled; }
    void HandleFeatureStateChange() override {}
    bool TrySetNewValue(bool newValue) override;

  private:
    bool _isEnabled;
};

}  // namespace Client::Scripts::DataManger

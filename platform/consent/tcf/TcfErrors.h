#pragma once

#include <string>

#include "engine/errors/Errors.h"

namespace Orvanta::Legal::Tcf {

// An argument outside its range; ParamName() names the parameter ("purposeId").
class ArgumentOutOfRangeError : public engine::ArgumentError {
  public:
    ArgumentOutOfRangeError(std::string paramName, const std::string& message)
        : engine::ArgumentError(message + " (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

  private:
    std::string _paramName;
};

// An absent argument where one is required; ParamName() names the parameter ("vendor").
class ArgumentNullError : public engine::ArgumentError {
  public:
    explicit ArgumentNullError(std::string paramName)
        : engine::ArgumentError("Value cannot be null. (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

  private:
    std::string _paramName;
};

// A TC string that cannot be read. InvalidVersion: the version field is not 2. InvalidVendorId: a vendor id
// of 0, or a range that ends before it starts. InvalidEncoding: not URL-safe Base64, or shorter than its
// fields.
class TcStringParserException : public std::runtime_error {
  public:
    enum class ExceptionType { InvalidVersion, InvalidVendorId, InvalidEncoding };

    TcStringParserException(ExceptionType type, const std::string& message)
        : std::runtime_error(message), _type(type) {}
    ExceptionType Type() const { return _type; }

  private:
    ExceptionType _type;
};

}  // namespace Orvanta::Legal::Tcf

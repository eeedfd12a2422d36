#pragma once

#include <optional>
#include <string>

#include "sdks/common/AnswerScript.h"

namespace sdks::firebase {

// The test control of the Installations stand-in, one per App.
class InstallationsControl {
  public:
    static InstallationsControl& Current();

    AnswerScript<>& GetId() { return _getId; }
    AnswerScript<>& GetToken() { return _getToken; }
    AnswerScript<>& Delete() { return _delete; }
    // The identifier and token that requests answer instead of made-up ones (an empty text is answered as
    // it is); none goes back to made-up ones.
    void SetId(std::optional<std::string> id) { _scriptedId = std::move(id); }
    void SetToken(std::optional<std::string> token) { _scriptedToken = std::move(token); }
    int Deletions() const { return _deletions; }

  private:
    friend class FirebaseInstallations;

    AnswerScript<> _getId;
    AnswerScript<> _getToken;
    AnswerScript<> _delete;
    std::optional<std::string> _scriptedId;
    std::optional<std::string> _scriptedToken;
    std::optional<std::string> _madeUpId;
    std::optional<std::string> _madeUpToken;
    int _deletions = 0;
};

}  // namespace sdks::firebase

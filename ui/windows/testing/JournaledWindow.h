#pragma once

#include <string>
#include <vector>

#include "ui/windows/BaseWindow.h"

namespace Orvanta::UI::testing {

// A window that writes the manager's calls of its steps, in order, into its own journal.
template <class Base>
class JournaledWindow : public Base {
  public:
    std::vector<std::string> steps;

    void OnStartShow() override {
        steps.push_back("StartShow");
        Base::OnStartShow();
    }
    void OnShowed() override {
        steps.push_back("Showed");
        Base::OnShowed();
    }
    void OnStartHide() override {
        steps.push_back("StartHide");
        Base::OnStartHide();
    }
    void OnHided() override {
        steps.push_back("Hided");
        Base::OnHided();
    }
    void Dispose() override {
        steps.push_back("Dispose");
        Base::Dispose();
    }
    void OnCloseButtonClicked() override {
        steps.push_back("CloseButton");
        Base::OnCloseButtonClicked();
    }
};

}  // namespace Orvanta::UI::testing

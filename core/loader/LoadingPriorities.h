#pragma once

namespace Orvanta::Modules::Base {

// The named points of the start-up order. Stages take their priority from these or from numbers between them;
// StepSize is the distance between neighbouring points. Every stage below SplashHide runs behind the splash,
// every stage from SplashHide upward after it has gone.
struct LoadingPriorities {
    static constexpr int AfterSplashShown = 0;
    static constexpr int BeforeDataLoading = 100;
    static constexpr int DataLoading = 200;
    static constexpr int AfterDataLoaded = 300;
    static constexpr int BeforeLocalizationAndFontsReady = 500;
    static constexpr int LocalizationAndFontsLoading = 600;
    static constexpr int AfterLocalizationAndFontsReady = 700;
    static constexpr int BeforeIosIdfaRequest = 800;
    static constexpr int IosIdfaRequest = 900;
    static constexpr int AfterIosIdfaRequest = 1000;
    static constexpr int BeforeRemoteInitialized = 1100;
    static constexpr int RemoteInitializing = 1200;
    static constexpr int AfterRemoteInitialized = 1300;
    static constexpr int BeforeGdprShow = 1400;
    static constexpr int GdprShow = 1500;
    static constexpr int AfterGdprAccepted = 1600;
    static constexpr int BeforeLoadingGameScene = 1700;
    static constexpr int LoadingGameScene = 1800;
    static constexpr int AfterLoadingGameScene = 1900;
    static constexpr int BeforeGameStart = 2000;
    static constexpr int StartGame = 2100;
    static constexpr int AfterGameStarted = 2200;
    static constexpr int BeforeSplashHide = 2300;
    static constexpr int SplashHide = 2400;
    static constexpr int AfterSplashHidden = 2500;
    static constexpr int DefaultClient = 2600;
    static constexpr int AfterGameReady = 2700;
    static constexpr int StepSize = 100;
};

}  // namespace Orvanta::Modules::Base

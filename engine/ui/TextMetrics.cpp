/*
 * Keeps the metrics and a change counter in the current App's local state; a reader that remembers
 * the generation can tell when its measurements are out of date.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/loop/App.h"

namespace engine::ui {
namespace {

struct MetricsState {
    std::shared_ptr<ITextMetrics> metrics = std::make_shared<DefaultTextMetrics>();
    std::uint64_t generation = 0;
};

}  // namespace

const ITextMetrics& TextMetrics::Current() {
    return *App::Current().Local<MetricsState>().metrics;
}

void TextMetrics::Set(std::shared_ptr<ITextMetrics> metrics) {
    App::Current().Local<MetricsState>().metrics =
        metrics ? std::move(metrics) : std::make_shared<DefaultTextMetrics>();
    Changed();
}

void TextMetrics::Changed() {
    // Without a current App there is no counter to advance, so the call does nothing.
    if (App* app = App::TryCurrent())
        ++app->Local<MetricsState>().generation;
}

std::uint64_t TextMetrics::Generation() {
    return App::Current().Local<MetricsState>().generation;
}

}  // namespace engine::ui

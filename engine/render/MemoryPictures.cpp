/*
 * Keeps named pictures in the current App's local state, numbering each Put.
 */
#include "engine/render/MemoryPictures.h"

#include <unordered_map>

#include "engine/loop/App.h"

namespace engine::render {

namespace {

struct State {
    std::unordered_map<std::string, MemoryPictures::Picture> pictures;
    // One count for all names, not reset by Remove: a name put, removed and put again goes from
    // revision 1 to 2.
    std::uint64_t revisions = 0;
};

State& Pictures() {
    return App::Current().Local<State>();
}

}  // namespace

void MemoryPictures::Put(const std::string& name, SurfacePtr pixels, FilterMode filterMode) {
    State& state = Pictures();
    state.pictures[name] = Picture{std::move(pixels), filterMode, ++state.revisions};
}

bool MemoryPictures::Remove(const std::string& name) {
    return Pictures().pictures.erase(name) > 0;
}

// The pointer holds until the name is removed; a Put under it changes the picture pointed to.
const MemoryPictures::Picture* MemoryPictures::Find(const std::string& name) {
    State& state = Pictures();
    auto found = state.pictures.find(name);
    return found == state.pictures.end() ? nullptr : &found->second;
}

}  // namespace engine::render

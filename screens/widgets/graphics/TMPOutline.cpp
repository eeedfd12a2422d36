/*
 * Keeps the App-local table of outlined font materials and moves a label between its own material
 * and a table entry. EnableOutline looks up a key of original material, width and colour, then
 * joins the entry it finds or makes one with a count of 1. ReleaseMaterial rebuilds the same key
 * from the component's fields to give its use back, so those fields must stay as they were while a
 * copy is held.
 */
#include "screens/widgets/graphics/TMPOutline.h"

#include <functional>

#include "engine/loop/App.h"

namespace Client::Widgets {

namespace {

// Both maps use the same keys and gain and lose them together. A key owns its source material, so
// that address cannot be reused by another material while the entry lives.
struct SharedOutlines {
    std::unordered_map<SharedMatDictKey, std::shared_ptr<engine::ui::Material>, SharedMatDictKeyHash> materials;
    std::unordered_map<SharedMatDictKey, std::int32_t, SharedMatDictKeyHash> refCounts;
};

SharedOutlines& Shared() {
    return engine::App::Current().Local<SharedOutlines>();
}

// The shifts of the running seed make order count, so colours with swapped channels normally hash
// apart.
void Combine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
}

}  // namespace

std::size_t SharedMatDictKeyHash::operator()(const SharedMatDictKey& key) const {
    std::size_t seed = std::hash<const void*>{}(key.SharedMaterial.get());
    Combine(seed, std::hash<float>{}(key.Width));
    for (float channel : {key.Color.r, key.Color.g, key.Color.b, key.Color.a})
        Combine(seed, std::hash<float>{}(channel));
    return seed;
}

int TMPOutline::Users(const SharedMatDictKey& key) {
    const auto& counts = Shared().refCounts;
    const auto found = counts.find(key);
    return found != counts.end() ? found->second : 0;
}

void TMPOutline::Awake() {
    _text = GetComponent<engine::ui::Text>();
}

void TMPOutline::EnableOutline(engine::Color color, float width) {
    // The same outline again changes nothing; another one replaces the held copy.
    if (!_text || (_mat && _text->FontSharedMaterial() == _mat && color == _color && width == _width))
        return;
    // Release comes before the fields change: it needs the old width and colour for its key, and
    // it puts the original material back, which is then read as _origMat instead of the outlined
    // copy.
    if (_mat)
        ReleaseMaterial();
    _color = color;
    _width = width;
    _origMat = _text->FontSharedMaterial();
    const SharedMatDictKey key{_origMat, width, color};
    SharedOutlines& shared = Shared();
    if (const auto found = shared.materials.find(key); found != shared.materials.end()) {
        _mat = found->second;
        _text->SetFontSharedMaterial(_mat);
        ++shared.refCounts[key];
        return;
    }
    _mat = engine::ui::Material::Instantiate(_origMat ? *_origMat : engine::ui::Material("Outline"));
    _text->SetFontSharedMaterial(_mat);
    UpdateMaterial();
    shared.materials[key] = _mat;
    shared.refCounts[key] = 1;
}

void TMPOutline::UpdateMaterial() {
    _mat->SetColor("_OutlineColor", _color);
    _mat->SetFloat("_OutlineWidth", 0.7f);
    _mat->SetFloat("_FaceDilate", 0.5f);
    _text->SetVerticesDirty();
}

void TMPOutline::ReleaseMaterial() {
    if (_text && _origMat)
        _text->SetFontSharedMaterial(_origMat);
    const SharedMatDictKey key{_origMat, _width, _color};
    SharedOutlines& shared = Shared();
    if (const auto found = shared.refCounts.find(key); found != shared.refCounts.end()) {
        if (--found->second > 0) {
            _origMat.reset();
            _mat.reset();
            return;
        }
        // With two users the first release stops at 1 above; the second reaches 0 and drops both
        // entries before the copy is destroyed, so no later lookup finds it.
        shared.refCounts.erase(found);
        shared.materials.erase(key);
    }
    if (_mat)
        _mat->Destroy();
    _origMat.reset();
    _mat.reset();
}

void TMPOutline::OnDestroy() {
    if (_mat)
        ReleaseMaterial();
}

}  // namespace Client::Widgets

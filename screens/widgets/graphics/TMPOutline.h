#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

namespace Client::Widgets {

// Which outline copy of which material: equal for the same material object, width and colour.
struct SharedMatDictKey {
    std::shared_ptr<engine::ui::Material> SharedMaterial;
    float Width = 0;
    engine::Color Color;

    bool operator==(const SharedMatDictKey& other) const {
        return SharedMaterial == other.SharedMaterial && Width == other.Width && Color == other.Color;
    }
};

struct SharedMatDictKeyHash {
    std::size_t operator()(const SharedMatDictKey& key) const;
};

// Gives the label on its object an outline by switching it to a copy of its font material with outline
// settings. Labels asking for the same outline on the same material share one copy, counted by users; the
// last to release it destroys it. The outline is always 0.7 wide: the width only tells copies apart. Asking
// again for the outline it holds changes nothing; asking for another releases the held copy first. The shared
// copies belong to the App.
class TMPOutline : public engine::Component {
  public:
    void EnableOutline(engine::Color color, float width);
    // The label's own material back; the copy released.
    void ReleaseMaterial();

    const std::shared_ptr<engine::ui::Material>& Material() const { return _mat; }
    // How many labels use the copy for the key (0 when none).
    static int Users(const SharedMatDictKey& key);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void UpdateMaterial();

    float _width = 0;
    engine::Color _color;
    engine::Ref<engine::ui::Text> _text;
    std::shared_ptr<engine::ui::Material> _mat;
    std::shared_ptr<engine::ui::Material> _origMat;
};

}  // namespace Client::Widgets

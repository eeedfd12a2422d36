#include "ui/audio/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"

namespace Orvanta::Core::Audio {

void AudioManager::Initialize() {
    engine::GameObject& root = engine::GameObject::Create("Audio Manager");
    root.AddComponent<engine::AudioListener>();
    engine::DontDestroyOnLoad(root);
}

}  // namespace Orvanta::Core::Audio

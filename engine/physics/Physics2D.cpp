/*
 * Turns frame time into fixed steps and, in each step, compares the overlapping pairs with those
 * of the step before to decide between enter, stay and exit. Colliders come and go through Add and
 * Remove, which may also happen while listeners are being called. The object hooks its own Advance
 * into the app's early update, so Step needs no outside caller.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

using Contact = std::pair<Collider2D*, Collider2D*>;

// Tells every listener of the collider's object about a contact with other.
template <class Call>
void Tell(Collider2D& collider, Collider2D& other, Call call) {
    for (const auto& component : collider.GetGameObject().Components()) {
        auto* listener = dynamic_cast<ITriggerListener2D*>(component.get());
        if (!listener || !component->IsActiveAndEnabled())
            continue;
        // Caught for each listener, so that one that throws does not keep the others, or the
        // remaining contacts, from being told.
        try {
            call(*listener, other);
        } catch (const std::exception& e) {
            Log::Exception(e, "Trigger contact of " + collider.GetGameObject().Name());
        }
    }
}

template <class Call>
void TellBoth(const Contact& contact, Call call) {
    Tell(*contact.first, *contact.second, call);
    Tell(*contact.second, *contact.first, call);
}

}  // namespace

Physics2D& Physics2D::Current() {
    return App::Current().Local<Physics2D>();
}

Physics2D::Physics2D() {
    // Before the components' Update, as a fixed step runs.
    App::Current().OnPhase(LoopPhase::EarlyUpdate).Add([this] { Advance(App::Current().GetTime().deltaTime); });
}

void Physics2D::Advance(float deltaTime) {
    float step = App::Current().Options().fixedDeltaTime;
    // Time left over is carried to later frames: with a step of 0.02, a frame of 0.05 runs two
    // steps and leaves 0.01. The step must be above zero, or the loop would not end.
    _accumulated += deltaTime;
    // A little slack, so that frames of exactly one step do not lose one to rounding.
    while (_accumulated >= step * 0.999f) {
        _accumulated -= step;
        Step();
    }
    // The slack can let a step run slightly early and leave a tiny negative rest, which is dropped
    // here.
    _accumulated = std::max(_accumulated, 0.0f);
}

void Physics2D::Add(Collider2D& collider) {
    // A second entry would pair the collider twice with each neighbour and double its calls.
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end())
        _colliders.push_back(&collider);
}

void Physics2D::Remove(Collider2D& collider) {
    std::erase(_colliders, &collider);
    // Dropping the contacts also keeps no pointer to a collider that is going away. If it is
    // enabled again while still overlapping, the next step reports an enter.
    std::erase_if(_contacts,
                  [&](const Contact& contact) { return contact.first == &collider || contact.second == &collider; });
}

void Physics2D::Step() {
    _current.clear();
    // Pairs follow the list's order, which holds while both colliders stay registered, so a
    // lasting contact compares equal from step to step.
    for (size_t i = 0; i < _colliders.size(); ++i)
        for (size_t j = i + 1; j < _colliders.size(); ++j) {
            Collider2D* a = _colliders[i];
            Collider2D* b = _colliders[j];
            if ((a->IsTrigger() || b->IsTrigger()) && &a->GetGameObject() != &b->GetGameObject() && a->Overlaps(*b))
                _current.emplace_back(a, b);
        }
    // Listeners may disable colliders while they hear of a contact: work on copies of both lists.
    std::vector<Contact> before = _contacts;
    std::vector<Contact> now = _current;
    // Stored before any listener runs, so that a Remove made by a listener edits the new list and
    // is not overwritten afterwards.
    _contacts = now;
    // Looks the pointers up without following them, so a collider removed earlier in this step is
    // skipped.
    auto known = [&](const Contact& contact) {
        return std::find(_colliders.begin(), _colliders.end(), contact.first) != _colliders.end() &&
               std::find(_colliders.begin(), _colliders.end(), contact.second) != _colliders.end();
    };
    // Exits go first: an object that passes from one area to another within a step hears the exit
    // before the enter.
    for (const Contact& contact : before)
        if (std::find(now.begin(), now.end(), contact) == now.end() && known(contact))
            TellBoth(contact, [](ITriggerListener2D& l, Collider2D& other) { l.OnTriggerExit2D(other); });
    for (const Contact& contact : now) {
        if (!known(contact))
            continue;
        if (std::find(before.begin(), before.end(), contact) == before.end())
            TellBoth(contact, [](ITriggerListener2D& l, Collider2D& other) { l.OnTriggerEnter2D(other); });
        else
            TellBoth(contact, [](ITriggerListener2D& l, Collider2D& other) { l.OnTriggerStay2D(other); });
    }
}

}  // namespace engine

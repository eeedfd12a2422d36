/*
 * Checks the load, show and release cycle of an image view without fetching real textures. A
 * recording subclass logs the keys it is asked to load, stop and unload, and keeps the
 * completions, so a test decides when an answer arrives, in which order, and whether it is null.
 * Steps of the fixture drive the tick that asks the load-start condition. The last test uses a
 * second small subclass to check how an item view passes on its index and its clicks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/ui/testing/UiFixture.h"
#include "screens/widgets/library/AInfoView.h"

namespace Client::Widgets {
namespace {

// Records what the view asks of its subclass and holds each completion for the test to deliver.
class RecordingImageView : public AImageView {
  public:
    // Keys in call order; loads and pending grow together, so pending[i] answers loads[i].
    std::vector<std::int64_t> loads, stops, unloads;
    std::vector<TextureAction> pending;
    // Outlives the view.
    std::shared_ptr<std::vector<std::int64_t>> released = std::make_shared<std::vector<std::int64_t>>();

    // Takes the position of the load, not its key: after loads of 10 and 11, Deliver(1, "11")
    // answers the second. A load that was never started makes at() throw.
    void Deliver(std::size_t load, const char* name) {
        pending.at(load)(std::make_shared<engine::ui::Texture>(name, 4, 4));
    }

  protected:
    void LoadTextureInner(std::int64_t key, TextureAction done) override {
        loads.push_back(key);
        pending.push_back(std::move(done));
    }
    // Drops the completion it is given, so a stopped load is answered only when a test delivers
    // the one kept in pending.
    void StopLoadingTextureInner(std::int64_t key, TextureAction) override { stops.push_back(key); }
    void UnloadTextureInner(std::int64_t key, bool force) override {
        EXPECT_FALSE(force);
        unloads.push_back(key);
        released->push_back(key);
    }
};

class ImageViewTest : public engine::ui::testing::UiFixture {
  protected:
    ImageViewTest() {
        // The picture has its own object, apart from the view's, so it can still be inspected
        // after the view is destroyed.
        image = &CreateRect("Picture", canvasRect, {0, 0, 50, 50}).GetGameObject().AddComponent<engine::ui::RawImage>();
        view = &canvasRect.GetGameObject().AddComponent<RecordingImageView>();
        view->_image = image;
    }

    engine::ui::RawImage* image;
    RecordingImageView* view;
};

TEST_F(ImageViewTest, WithoutAConditionTheLoadStartsInTheCallAndShowsItsTexture) {
    view->Initialize(7);
    EXPECT_EQ(view->loads, std::vector<std::int64_t>{7});
    EXPECT_TRUE(view->IsLoading());
    view->Deliver(0, "7");
    EXPECT_TRUE(view->IsReady());
    EXPECT_FALSE(view->IsLoading());
    EXPECT_EQ(image->GetTexture()->Name(), "7");
    EXPECT_TRUE(image->GetGameObject().ActiveSelf());
    EXPECT_EQ(image->GetColor().a, 1);

    view->Initialize(8);  // showing, with no re-initialisation condition: keeps its picture
    EXPECT_EQ(view->loads.size(), 1u);
    EXPECT_EQ(image->GetTexture()->Name(), "7");
}

TEST_F(ImageViewTest, TheConditionGatesTheLoadOncePerTick) {
    bool allowed = false;
    int asked = 0;
    auto condition = [&] {
        ++asked;
        return allowed;
    };
    view->Initialize(3, condition);
    // Three steps must ask three times in all; a second subscription would make it six.
    view->Initialize(3, condition);  // one tick subscription
    Steps(3);
    EXPECT_TRUE(view->loads.empty());
    EXPECT_EQ(asked, 3);
    allowed = true;
    Step();
    EXPECT_EQ(view->loads, std::vector<std::int64_t>{3});

    // A null answer clears the loading flag while the tick handler stays subscribed, which is what
    // allows the second load.
    view->pending[0](nullptr);  // nothing came: tried again at the next tick
    EXPECT_FALSE(view->IsLoading());
    Step();
    EXPECT_EQ(view->loads.size(), 2u);
    view->Deliver(1, "3");
    // The condition still answers true here, so it is the loaded state that holds back a third
    // load.
    Steps(2);
    EXPECT_EQ(view->loads.size(), 2u);
}

TEST_F(ImageViewTest, TheReinitialisationConditionReleasesTheOldPicture) {
    // The condition given with key 1 is asked by the next Initialize, which releases 1 and then
    // loads 2 in the same call.
    view->Initialize(1, {}, [] { return true; });
    view->Deliver(0, "1");
    view->Initialize(2);
    EXPECT_EQ(view->unloads, std::vector<std::int64_t>{1});
    EXPECT_EQ(view->loads, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(ImageViewTest, DisposeReleasesALoadOrAPictureOnce) {
    view->Initialize(4);
    view->Dispose();
    EXPECT_EQ(view->stops, std::vector<std::int64_t>{4});
    EXPECT_TRUE(view->unloads.empty());
    EXPECT_FALSE(view->IsLoading());
    EXPECT_EQ(view->RequestControl(), nullptr);

    view->Initialize(5);
    // Slot 0 still holds the completion of the stopped load of 4, so the load of 5 is number 1.
    view->Deliver(1, "5");
    view->Dispose();
    // The second call finds both flags cleared and adds no stop or unload.
    view->Dispose();
    EXPECT_EQ(view->unloads, std::vector<std::int64_t>{5});
    EXPECT_EQ(view->stops.size(), 1u);
    EXPECT_FALSE(image->GetGameObject().ActiveSelf());
    EXPECT_EQ(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetColor().a, 0);
    EXPECT_EQ(view->Key(), 5);  // the key stays
}

TEST_F(ImageViewTest, ALateCompletionOfAReleasedLoadIsReleasedAndNeverShown) {
    view->Initialize(10);
    view->Dispose();
    view->Initialize(11);  // re-bound to another item
    // The control of load 10 was cancelled by Dispose and load 11 has its own, so this answer is
    // unloaded under its own key 10 while 11 keeps loading.
    view->Deliver(0, "10");
    EXPECT_EQ(view->unloads, std::vector<std::int64_t>{10});
    EXPECT_FALSE(view->IsReady());
    EXPECT_EQ(image->GetTexture(), nullptr);
    view->Deliver(1, "11");
    EXPECT_EQ(image->GetTexture()->Name(), "11");
}

TEST_F(ImageViewTest, ACompletionForAKeyNoLongerHeldFreesTheViewForItsOwn) {
    bool allowed = true;
    view->Initialize(20, [&] { return allowed; });
    Step();
    ASSERT_EQ(view->loads, std::vector<std::int64_t>{20});
    // No Dispose happens here, so the control stays the same and only the key tells the answer for
    // 20 from a wanted one.
    view->Initialize(21, [&] { return allowed; });  // loading: the new key waits
    view->Deliver(0, "20");
    EXPECT_EQ(view->unloads, std::vector<std::int64_t>{20});
    EXPECT_EQ(image->GetTexture(), nullptr);
    // The late answer cleared the loading flag, so this tick can start 21.
    Step();
    EXPECT_EQ(view->loads, (std::vector<std::int64_t>{20, 21}));
}

TEST_F(ImageViewTest, DestructionReleasesTheView) {
    view->Initialize(30);
    view->Deliver(0, "30");
    // The shared list is copied out first, because unloads goes away with the view.
    auto released = view->released;
    engine::Destroy(*view);
    Step();
    EXPECT_EQ(*released, std::vector<std::int64_t>{30});
    EXPECT_FALSE(image->GetGameObject().ActiveSelf());
}

// An item view that only records its binding.
class RecordingInfoView : public AInfoView<int> {
  public:
    void Init(const int& info, std::int32_t index, Condition) override {
        _info = info;
        _index = index;
    }
    void SetPosition(engine::Vector2) override {}
    void SetSize(engine::Vector2) override {}
    void Deactivate() override {}

  protected:
    // Empty fetch overrides keep TexturesManager out of the item view test.
    void LoadTextureInner(std::int64_t, TextureAction) override {}
    void StopLoadingTextureInner(std::int64_t, TextureAction) override {}
    void UnloadTextureInner(std::int64_t, bool) override {}
};

TEST_F(ImageViewTest, AnItemViewStoresItsIndexAndClicksOnlyWithAHandler) {
    auto& info = canvasRect.GetGameObject().AddComponent<RecordingInfoView>();
    // Without an update action the index is stored and nothing else happens.
    info.OnSetView(4);
    EXPECT_EQ(info.Index(), 4);
    info.Init(9, 4, {});
    info.OnClick();  // no handler: nothing
    std::vector<std::pair<int, std::int32_t>> clicks;
    std::vector<std::int32_t> updates;
    info.SetActions([&](AInfoView<int>&, std::int32_t index) { updates.push_back(index); },
                    [&](const int& item, std::int32_t index) { clicks.emplace_back(item, index); });
    // The update action here does not call Init, so the item stays 9 while the index becomes 6,
    // and the click reports that pair.
    info.OnSetView(6);
    info.OnClick();
    EXPECT_EQ(updates, std::vector<std::int32_t>{6});
    EXPECT_EQ(clicks, (std::vector<std::pair<int, std::int32_t>>{{9, 6}}));
}

}  // namespace
}  // namespace Client::Widgets

/*
 * Exercises Resources against files written to a temporary folder and templates registered in
 * code. ResourcesTest points the root at that folder and registers three data asset types; the
 * tests then write files, load them by a path without extension, and compare type, identity and
 * errors. Loads of one path are expected to give one shared object, whichever fitting type asks
 * for it. A path or type that does not match gives null, while an asset that is found but cannot
 * be read throws ResourceError. The last test runs without a root, where templates still load.
 */
#include "engine/resources/Resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/resources/ResourceError.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/Routine.h"
#include "engine/testing/AppFixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// An abstract base that is never registered itself, so a load through it has to match on the class
// hierarchy of the object and not on the registered name.
class AModuleConfig : public DataAsset {
  public:
    virtual std::string ModuleName() const = 0;
};

class CoreConfig : public AModuleConfig {
  public:
    std::string ModuleName() const override { return "CoreModule"; }
    int AppVersion = 1;
    std::vector<std::string> ServerDefaultUrls;
    static constexpr auto JsonFields() {
        return std::tuple{json::Field{"AppVersion", &CoreConfig::AppVersion},
                          json::Field{"ServerDefaultUrls", &CoreConfig::ServerDefaultUrls}};
    }
};

class StreamingConfig : public DataAsset {
  public:
    std::vector<std::string> Files;
    static constexpr auto JsonFields() { return std::tuple{json::Field{"Files", &StreamingConfig::Files}}; }
};

// Lists other assets by path, as the module configuration list does.
class ModuleConfigContainer : public DataAsset {
  public:
    std::vector<std::shared_ptr<AModuleConfig>> ModuleConfigs;
};

// The form the container has on disk: plain path strings, which LoadModuleConfigContainer turns
// into loaded assets.
struct ModuleConfigPaths {
    std::vector<std::string> ModuleConfigs;
    static constexpr auto JsonFields() {
        return std::tuple{json::Field{"ModuleConfigs", &ModuleConfigPaths::ModuleConfigs}};
    }
};

// Loads the listed paths through Resources while the container's own load is still running. The
// entries are therefore the same shared objects a direct load gives, and a file that lists itself
// comes back into its own load. A path that finds nothing leaves a null entry.
std::shared_ptr<ModuleConfigContainer> LoadModuleConfigContainer(std::string_view text) {
    auto container = std::make_shared<ModuleConfigContainer>();
    for (const auto& path : json::FromJson<ModuleConfigPaths>(text).ModuleConfigs)
        container->ModuleConfigs.push_back(Resources::Load<AModuleConfig>(path));
    return container;
}

class WindowsManager : public Component {};
// Never added to a template, so that a load of this component from an existing template has to
// give null.
class Unrelated : public Component {};

class ResourcesTest : public testing::AppFixture {
  protected:
    void SetUp() override {
        // The root is set before the folder exists on disk; Write creates it with the first file.
        Resources::SetRoot(folder / "resources");
        Resources::RegisterAssetType<CoreConfig>("CoreConfig");
        Resources::RegisterAssetType<StreamingConfig>("StreamingConfig");
        // The container has no JsonFields of its own, since its entries are objects and not JSON
        // values, so it is registered with an explicit loader.
        Resources::RegisterAssetType<ModuleConfigContainer>("ModuleConfigContainer",
                                                            &LoadModuleConfigContainer);
    }

    // Writes a file of the packaged resources.
    void Write(const std::string& relativePath, std::string_view content) {
        std::filesystem::path path = folder / ("resources/" + relativePath);
        // Nested paths such as "levels/sub/c.json" need their parent folders before the file can
        // be written.
        io::CreateFolder(path.parent_path());
        // Written as bytes, so that a byte-order mark or multi-byte character in the content
        // reaches the disk unchanged.
        io::WriteAllBytes(path, std::vector<std::uint8_t>(content.begin(), content.end()));
    }

    io::testing::TempFolder folder;
};

TEST_F(ResourcesTest, ATextAssetGivesItsBytesAndItsDecodedText) {
    // A UTF-8 byte-order mark, then "h", a two-byte character and "llo": 3 + 1 + 2 + 3 = 9 bytes.
    // Bytes() keeps all 9, while Text() drops the mark and holds 6.
    Write("texts/hello.txt", "\xEF\xBB\xBFh\xC3\xA9llo");
    auto text = Resources::Load<TextAsset>("texts/hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Name(), "hello");
    EXPECT_EQ(text->Text(), "h\xC3\xA9llo");
    EXPECT_EQ(text->Bytes().size(), 9u);
    // Compares pointers: a repeated load gives the same object, also when asked for by its base
    // type.
    EXPECT_EQ(Resources::Load<TextAsset>("texts/hello"), text);
    EXPECT_EQ(Resources::Load<Object>("texts/hello"), text);
}

TEST_F(ResourcesTest, ADataAssetIsReadByTheLoaderOfItsTypeAndLoadsOnlyAsThatType) {
    Write("CoreConfig.asset", R"({"$type": "CoreConfig", "AppVersion": 7})");
    Write("StreamingConfig.asset", R"({"$type": "StreamingConfig", "Files": ["embedded/a"]})");
    Write("ModuleConfigContainer.asset",
          R"({"$type": "ModuleConfigContainer", "ModuleConfigs": ["CoreConfig"]})");

    auto core = Resources::Load<CoreConfig>("CoreConfig");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Name(), "CoreConfig");
    EXPECT_EQ(core->AppVersion, 7);
    // The JSON leaves this field out, which is no error: the member keeps its default.
    EXPECT_TRUE(core->ServerDefaultUrls.empty());
    EXPECT_EQ(Resources::Load<AModuleConfig>("CoreConfig"), core);
    // The file exists, but its "$type" makes it a CoreConfig; asking for another type gives null
    // and does not throw.
    EXPECT_EQ(Resources::Load<StreamingConfig>("CoreConfig"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("CoreConfig"), nullptr);
    EXPECT_THAT(Resources::Load<StreamingConfig>("StreamingConfig")->Files, ElementsAre("embedded/a"));

    auto modules = Resources::Load<ModuleConfigContainer>("ModuleConfigContainer");
    ASSERT_EQ(modules->ModuleConfigs.size(), 1u);
    // The container's loader asked for "CoreConfig" by path and got the instance loaded above, not
    // a second copy.
    EXPECT_EQ(modules->ModuleConfigs[0], core);
}

TEST_F(ResourcesTest, ATemplateIsBuiltOnceAndLoadsAsItsObjectOrItsComponent) {
    int built = 0;
    // The builder fills a root that Resources made and named after the path; the counter shows how
    // often it runs.
    Resources::RegisterTemplate("WindowsManager", [&built](GameObject& root) {
        ++built;
        root.AddComponent<WindowsManager>();
    });
    // Shares its path with the template, to show which of the two a load picks.
    Write("WindowsManager.json", "{}");

    auto root = Resources::Load<GameObject>("WindowsManager");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "WindowsManager");
    EXPECT_TRUE(root->IsTemplate());
    EXPECT_EQ(Resources::Load<WindowsManager>("WindowsManager").get(), root->GetComponent<WindowsManager>());
    EXPECT_EQ(Resources::Load<Unrelated>("WindowsManager"), nullptr);
    // Object fits both the template and the file, and the template wins. TextAsset fits only the
    // file, so the next load passes over the template and reads "{}".
    EXPECT_EQ(Resources::Load<Object>("WindowsManager"), root) << "templates come before files";
    EXPECT_EQ(Resources::Load<TextAsset>("WindowsManager")->Text(), "{}");
    // Five loads of the path, through different types, ran the builder once.
    EXPECT_EQ(built, 1);
    // A second registration of a path is refused and does not replace the first.
    EXPECT_THROW(Resources::RegisterTemplate("WindowsManager", [](GameObject&) {}), ArgumentError);
}

// A template made whole by game code keeps its own name and components; something that is no template (a
// scene object) is refused when it loads.
TEST_F(ResourcesTest, AMadeTemplateLoadsAsMadeAndAnObjectOfASceneIsRefused) {
    int made = 0;
    Resources::RegisterTemplateMaker("windows/Menu", [&made] {
        ++made;
        auto root = GameObject::CreateTemplate("MenuWindow");
        root->AddComponent<WindowsManager>();
        return root;
    });
    Resources::RegisterTemplateMaker("windows/Live", [] {
        GameObject& live = GameObject::Create("Live");
        // The aliasing constructor with an empty owner gives a pointer that is not null but owns
        // nothing, so dropping it does not delete the scene object.
        return std::shared_ptr<GameObject>(std::shared_ptr<GameObject>{}, &live);
    });
    Resources::RegisterTemplateMaker("windows/Nothing", [] { return std::shared_ptr<GameObject>(); });

    auto manager = Resources::Load<WindowsManager>("windows/Menu");
    ASSERT_NE(manager, nullptr);
    // The maker's own name stays; the object is not renamed to "Menu" after the path.
    EXPECT_EQ(manager->GetGameObject().Name(), "MenuWindow");
    EXPECT_EQ(Resources::Load<WindowsManager>("windows/Menu"), manager);
    EXPECT_EQ(made, 1);
    // A maker that returns a scene object or null is an error at load time, unlike a path without
    // an asset, which gives null.
    EXPECT_THROW(Resources::Load<GameObject>("windows/Live"), ResourceError);
    EXPECT_THROW(Resources::Load<GameObject>("windows/Nothing"), ResourceError);
    EXPECT_THROW(
        Resources::RegisterTemplateMaker("windows/Menu", [] { return GameObject::CreateTemplate("x"); }),
        ArgumentError);
}

TEST_F(ResourcesTest, APathWithNoAssetFindsNothing) {
    Write("texts/hello.txt", "hello");
    // Lies one level above the root, exactly where the two "../" paths lead. Their null result
    // thus comes from the refusal to leave the folder and not from a missing file.
    io::WriteAllText(folder / "secret.txt", "outside");
    ScopedLogCapture log;
    // In order: empty, absent, absent in an existing folder, a folder, a name without its folder,
    // a path with its extension, and two paths that leave the root.
    for (const char* path : {"", "missing", "texts/missing", "texts", "hello", "texts/hello.txt", "../secret",
                             "texts/../../secret"}) {
        EXPECT_EQ(Resources::Load<Object>(path), nullptr) << path;
    }
    // Ordinary misses stay silent; only "../secret" and "texts/../../secret" log a warning.
    EXPECT_EQ(log->Count(LogLevel::Warning), 2u) << "the paths that leave the folder";
}

TEST_F(ResourcesTest, AnAssetThatCannotBeReadIsAnErrorNamingIt) {
    // Five ways to fail: cut-off JSON, no "$type", an unregistered type, a value of the wrong
    // kind, and a container that lists itself. The last has to end in an error and not in endless
    // recursion.
    Write("Malformed.asset", R"({"$type": "CoreConfig", "AppVersion": )");
    Write("Untyped.asset", R"({"AppVersion": 2})");
    Write("Unknown.asset", R"({"$type": "RateUsConfig"})");
    Write("WrongValue.asset", R"({"$type": "CoreConfig", "AppVersion": "seven"})");
    Write("SelfContaining.asset",
          R"({"$type": "ModuleConfigContainer", "ModuleConfigs": ["SelfContaining"]})");
    for (const char* path : {"Malformed", "Untyped", "Unknown", "WrongValue", "SelfContaining"}) {
        try {
            Resources::Load<DataAsset>(path);
            ADD_FAILURE() << path << " loaded";
        } catch (const ResourceError& error) {
            // The quotes belong to the searched text, so the message has to hold the whole file
            // name, such as "Untyped.asset" in quotes, and not just a longer name that ends in it.
            EXPECT_THAT(error.what(), HasSubstr(std::string("\"") + path + ".asset\"")) << path;
        }
    }
}

TEST_F(ResourcesTest, LoadAllGivesTheAssetsOfAFolderAndItsSubFoldersByPath) {
    // Written out of order, so that the sorted result cannot come from the order of creation.
    Write("levels/b.txt", "b");
    Write("levels/a.json", "a");
    Write("levels/sub/c.json", "c");
    // Appears in none of the results below: files whose name starts with a dot are not assets.
    Write("levels/.hidden", "hidden");
    Write("levels/CoreConfig.asset", R"({"$type": "CoreConfig"})");
    Write("other/d.json", "d");
    Resources::RegisterTemplate("levels/Board", [](GameObject&) {});

    auto names = [](const auto& assets) {
        std::vector<std::string> names;
        for (const auto& asset : assets)
            names.push_back(asset->Name());
        return names;
    };
    EXPECT_THAT(names(Resources::LoadAll<TextAsset>("levels")), ElementsAre("a", "b", "c"));
    // Templates and files are merged and sorted by path, with capitals before small letters:
    // "levels/Board", "levels/CoreConfig", "levels/a", "levels/b", "levels/sub/c". The trailing
    // slash makes no difference.
    EXPECT_THAT(names(Resources::LoadAll<Object>("levels/")),
                ElementsAre("Board", "CoreConfig", "a", "b", "c"));
    // An empty path stands for the whole root, so "other/d" follows the files of "levels".
    EXPECT_THAT(names(Resources::LoadAll<TextAsset>("")), ElementsAre("a", "b", "c", "d"));
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("missing").empty());
}

TEST_F(ResourcesTest, AnAsynchronousRequestIsDoneFromTheNextFrame) {
    Write("texts/hello.txt", "hello");
    auto request = Resources::LoadAsync<TextAsset>("texts/hello");
    auto missing = Resources::LoadAsync<TextAsset>("texts/missing");
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Asset(), nullptr);

    // The request is passed as a parameter because the lambda is a temporary: parameters are
    // copied into the coroutine's frame, whereas a capture would be gone after this statement.
    auto awaited = [](std::shared_ptr<ResourceRequest<TextAsset>> request) -> Task<std::string> {
        co_await AwaitOperation(request);
        co_return request->Asset()->Text();
    }(request);
    // One frame both finishes the request and resumes the task that awaits it.
    Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Asset(), Resources::Load<TextAsset>("texts/hello"));
    ASSERT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(awaited.GetResult(), "hello");
    // A missing asset completes the request like a found one, with null as its asset.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Asset(), nullptr);
}

class Host : public Component {};

TEST_F(ResourcesTest, ARoutineWaitsForARequestAndAFailedLoadRethrowsOnAsset) {
    Write("Broken.asset", "not json");
    Resources::RegisterTemplate("WindowsManager",
                                [](GameObject& root) { root.AddComponent<WindowsManager>(); });
    std::shared_ptr<WindowsManager> loaded;
    // Takes the result variable by reference, so the routine writes into the test's local after
    // the frame has run.
    auto routine = [](std::shared_ptr<WindowsManager>& loaded) -> Routine {
        auto request = Resources::LoadAsync<WindowsManager>("WindowsManager");
        co_yield request;
        loaded = request->Asset();
    };
    GameObject::Create("Host").AddComponent<Host>().StartCoroutine(routine(loaded));
    auto broken = Resources::LoadAsync<DataAsset>("Broken");
    // The routine has been started but still waits at its yield, since the request cannot finish
    // before the next frame.
    EXPECT_EQ(loaded, nullptr);
    Step();
    EXPECT_NE(loaded, nullptr);
    // A failed load also counts as done; its error is kept and thrown when Asset() is called.
    ASSERT_TRUE(broken->IsDone());
    EXPECT_THROW(broken->Asset(), ResourceError);
}

// A folder's files are listed on the first look and kept for that root only.
TEST_F(ResourcesTest, AnotherRootsFoldersAreListedAnew) {
    Write("texts/first.txt", "first");
    ASSERT_NE(Resources::Load<TextAsset>("texts/first"), nullptr);
    // This miss looks into "texts" while second.txt does not exist there, so a listing of that
    // folder is already held when the root changes.
    EXPECT_EQ(Resources::Load<TextAsset>("texts/second"), nullptr);

    io::CreateFolder(folder / "other/texts");
    io::WriteAllText(folder / "other/texts/second.txt", "second");
    // Uses the same relative folder "texts" under the new root. If the old listing were still
    // used, second.txt would not be found.
    Resources::SetRoot(folder / "other");
    auto second = Resources::Load<TextAsset>("texts/second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Text(), "second");
}

using ResourcesWithoutFolderTest = testing::AppFixture;

TEST_F(ResourcesWithoutFolderTest, TemplatesLoadButFilesNeedTheFolder) {
    // This fixture never calls SetRoot, so a lookup that reaches the files throws, while a
    // registered template is found before the root is needed.
    EXPECT_THROW(Resources::Root(), InvalidOperationError);
    EXPECT_THROW(Resources::Load<TextAsset>("anything"), InvalidOperationError);
    Resources::RegisterTemplate("Only", [](GameObject&) {});
    EXPECT_NE(Resources::Load<GameObject>("Only"), nullptr) << "templates need no folder";
}

}  // namespace
}  // namespace engine

/*
 * Tests path lookup against a small live object tree, and path parsing on its own. The fixture
 * builds the tree in SetUp and keeps pointers to the objects that lookups should return, so
 * results are compared by identity rather than by name. Its repeated names make the order of the
 * search and the preference for active objects visible. The parser tests need no scene and use
 * plain TEST.
 */
#include "main/ObjectPath.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/object/GameObject.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Transform.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;

// A keyboard-like tree: keys of one name told apart by their labels, rows of one name, an inactive template
// and two panels of one name of which only the second is shown.
class ObjectPathTest : public engine::testing::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        GameObject& root = GameObject::Create("Root");
        GameObject& first = GameObject::Create("Row(Clone)", root.GetTransform());
        q = &Key(first, "Q");
        w = &Key(first, "W");
        GameObject& second = GameObject::Create("Row(Clone)", root.GetTransform());
        a = &Key(second, "A");
        GameObject& templates = GameObject::Create("Templates", root.GetTransform());
        // Carries the same label as the second row's key, so only the inactive parent tells the
        // two apart.
        blank = &Key(templates, "A");
        templates.SetActive(false);
        GameObject& hidden = GameObject::Create("Panel", root.GetTransform());
        // Created before its namesake in the second panel, so it is the first match collected for
        // "Root/Panel/Button".
        hiddenButton = &GameObject::Create("Button", hidden.GetTransform());
        hidden.SetActive(false);
        GameObject& shown = GameObject::Create("Panel", root.GetTransform());
        shownButton = &GameObject::Create("Button", shown.GetTransform());
        GameObject& onlyHidden = GameObject::Create("Dialog", root.GetTransform());
        onlyHidden.SetActive(false);
        dialog = &onlyHidden;
    }

    static GameObject& Key(GameObject& row, const std::string& letter) {
        GameObject& key = GameObject::Create("Key(Clone)", row.GetTransform());
        // The text sits on a child, so a lookup such as Key(Clone)[A] succeeds only if descendants
        // are searched.
        GameObject::Create("Label", key.GetTransform()).AddComponent<engine::ui::Text>().SetText(letter);
        return key;
    }

    GameObject *q = nullptr, *w = nullptr, *a = nullptr, *blank = nullptr;
    GameObject *hiddenButton = nullptr, *shownButton = nullptr, *dialog = nullptr;
};

TEST_F(ObjectPathTest, FindsTheFirstActiveMatch) {
    struct Case {
        const char* path;
        GameObject* expected;  // null: nothing matches
    };
    // For "Root/Panel/Button" both buttons are collected, the hidden one first, and the active one
    // is returned. For "Root/Dialog" there is no active match, so the first inactive one is. The
    // [Label] case shows that an object's name does not count as its shown text.
    const Case cases[] = {
        {"Root/Row(Clone)/Key(Clone)", q},
        {"Root/Row(Clone)/Key(Clone)[A]", a},  // the second row, after the first has none
        {"Root/**/Key(Clone)[W]", w},
        {"**/Key(Clone)[A]", a},  // not the template's inactive copy
        {"Root/**/Row(Clone)/**/Key(Clone)[A]", a},
        {"Root/Panel/Button", shownButton},
        {"Root/Dialog", dialog},  // inactive, but the only match
        {"Root/Templates/Key(Clone)", blank},
        {"Root/Row(Clone)/Key(Clone)[Z]", nullptr},
        {"Root/Key(Clone)", nullptr},  // not a child of the root
        {"Row(Clone)", nullptr},       // not a root
        {"Root/Row(Clone)/Key(Clone)[Label]", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FindObject(ParseObjectPath(c.path)), c.expected) << c.path;
    }
}

TEST_F(ObjectPathTest, IgnoresDestroyedObjects) {
    // Once this key is gone, the template's key is the only one left that shows A. It is inactive,
    // so getting it back proves both that the destroyed key is skipped and that the fallback
    // works.
    engine::Destroy(*a);
    Step();
    EXPECT_EQ(FindObject(ParseObjectPath("**/Key(Clone)[A]")), blank);
}

TEST(ObjectPathParseTest, ReadsNamesAndShownTexts) {
    std::vector<PathSegment> path = ParseObjectPath("GameWindow(Clone)/**/Key(Clone)[A]");
    // Stops the test on a wrong count, since the lines below index the segments.
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0].name, "GameWindow(Clone)");
    EXPECT_FALSE(path[0].shownText);
    EXPECT_TRUE(path[1].AnyChain());
    EXPECT_EQ(path[2].name, "Key(Clone)");
    EXPECT_EQ(path[2].shownText, "A");
}

TEST(ObjectPathParseTest, RefusesMalformedPaths) {
    struct Case {
        const char* path;
        const char* message;
    };
    // "/Root", "Root//Key" and "[A]" fail inside the loop on an empty name, while the empty path
    // and "Root/" are caught after it. "Key[" and "Key[]" are too short to hold a text, and
    // "Key[A]x" does not end with the bracket.
    const Case cases[] = {
        {"", "a name between each two '/'"},
        {"/Root", "a name between each two '/'"},
        {"Root/", "a name between each two '/'"},
        {"Root//Key", "a name between each two '/'"},
        {"[A]", "a name between each two '/'"},
        {"Key[", "a text between '[' and a closing ']'"},
        {"Key[]", "a text between '[' and a closing ']'"},
        {"Key[A]x", "a text between '[' and a closing ']'"},
        {"Root/**", "cannot end with '**'"},
        {"**[A]/Key", "shows no text"},
    };
    for (const Case& c : cases) {
        try {
            ParseObjectPath(c.path);
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted: '" << c.path << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.path << ": " << e.what();
        }
    }
}

}  // namespace

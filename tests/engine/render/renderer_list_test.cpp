/*
 * Checks that the list of enabled renderers runs in the order of enabling and that visibility
 * notices follow it. SetUp builds a fresh scene for each test; the tests switch boxes off and on,
 * then read the order through Listed or through the shared notices that Watcher fills.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

std::vector<std::string> notices;

/// Writes down the visibility notices that its object gets.
class Watcher : public Component {
public:
    void OnBecameVisible() override { notices.push_back(Self().name + " seen"); }
    void OnBecameInvisible() override { notices.push_back(Self().name + " gone"); }
};

/// Three boxes under a camera that looks straight down on them, enabled in the order A, B, C.
class RendererListTest : public EngineTest {
protected:
    std::map<std::string, MeshRenderer*> boxes;

    void SetUp() override {
        notices.clear();
        LoadScene([this](Object& root) {
            Camera& camera = root.AddChild("Eye", {0, 100, 0}, {90, 0, 0}).Add<Camera>();
            camera.target = Texture::Target(200, 100);
            for (const char* name : {"A", "B", "C"}) {
                MeshBuilder box;
                box.Box({0, 0, 0}, {1, 1, 1});
                // The map grows only on the next line, so its size here is 0, 1, then 2, and the
                // boxes stand at x = 0, 3 and 6.
                Object& object = root.AddChild(name, {static_cast<float>(boxes.size()) * 3, 0, 0});
                boxes[name] = &AddMesh(object, box.Build(), Material::Lit());
                object.Add<Watcher>();
            }
        });
    }

    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const MeshRenderer* renderer : MeshRenderer::All()) {
            // The map sorts by name, so it only filters; the order is that of All().
            if (boxes.contains(renderer->Self().name)) names.push_back(renderer->Self().name);
        }
        return names;
    }
};

TEST_F(RendererListTest, TheEnabledListKeepsTheOrderOfEnablingThroughDisablesAndReenables) {
    EXPECT_EQ(Listed(), (std::vector<std::string>{"A", "B", "C"}));
    // B goes off through its object, A through the renderer itself. Each one enabled again joins
    // the end: C, then C B, then C B A, and C's own turn off and on gives B A C.
    boxes["B"]->Self().SetActive(false);
    boxes["A"]->SetEnabled(false);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"C"}));
    boxes["B"]->Self().SetActive(true);
    boxes["A"]->SetEnabled(true);
    boxes["C"]->SetEnabled(false);
    boxes["C"]->SetEnabled(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(RendererListTest, VisibilityNoticesGoOutInTheOrderOfEnablingOnlyToThoseThatAskForThem) {
    // C asks first, yet A is told first. B has a Watcher too but has not asked, so it hears
    // nothing.
    for (const char* name : {"C", "A"}) boxes[name]->SetReportsVisibility(true);
    MeshRenderer::ReportVisibility();
    EXPECT_EQ(notices, (std::vector<std::string>{"A seen", "C seen"}));

    notices.clear();
    boxes["A"]->SetEnabled(false);
    // C stops asking while in view and gets no parting notice.
    boxes["C"]->SetReportsVisibility(false);
    boxes["B"]->SetReportsVisibility(true);
    boxes["A"]->SetEnabled(true);
    MeshRenderer::ReportVisibility();
    // A's disabling says it is gone; enabled again after B, it is seen after B.
    EXPECT_EQ(notices, (std::vector<std::string>{"A gone", "B seen", "A seen"}));
}

}  // namespace

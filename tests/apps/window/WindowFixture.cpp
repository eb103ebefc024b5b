/*
 * Plays the game as a child process on a virtual X server and measures the pictures it leaves
 * behind. The server is started once for a suite and shared by its tests through a static pointer,
 * which set-up, the child's environment and the clean-up all use. A test hands over a script, the
 * shell runs the game with it, and the results come back as JSON replies, an exit code or PNG
 * files. The pictures are then judged by counts and averages over bands of rows, where the top row
 * is included and the bottom one is not.
 */
#include "tests/apps/window/WindowFixture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <glm/common.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace bridgehold::testing {

// Packs each pixel into one number so that a set can drop repeats: (1, 2, 3) becomes 65536 + 512 +
// 3 = 66051. The rows are not clipped to the picture here, so the caller keeps them within its
// height.
std::size_t Picture::DistinctColours(int top, int bottom) const {
    std::set<int> colours;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < width; ++x) {
            const glm::ivec3 p = At(x, y);
            colours.insert((p.r << 16) | (p.g << 8) | p.b);
        }
    }
    return colours.size();
}

int Picture::Count(int top, int bottom, const std::function<bool(glm::ivec3)>& kind) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < width; ++x) {
            count += kind(At(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The mean difference between horizontal neighbours, summed over the three channels; blurring
// lowers it. A row of greys 0, 30, 30 has two pairs that differ by 90 and 0, which gives 45. A
// band without pairs gives 0 instead of a division by zero.
double Picture::Sharpness(int top, int bottom) const {
    double sum = 0;
    int pairs = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 1; x < width; ++x) {
            const glm::ivec3 d = glm::abs(At(x, y) - At(x - 1, y));
            sum += d.r + d.g + d.b;
            ++pairs;
        }
    }
    return pairs == 0 ? 0 : sum / pairs;
}

// A file that cannot be read gives an empty picture and no failure of its own, so tests check the
// size before they look at pixels.
Picture ReadPng(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 3);
    if (data == nullptr) {
        return {};
    }
    // Asking for three channels makes the decoder return tightly packed RGB bytes whatever the
    // file holds, which is what lets them be read as three-byte vectors.
    const auto* first = reinterpret_cast<const glm::u8vec3*>(data);
    picture.pixels.assign(first, first + static_cast<std::size_t>(picture.width) * picture.height);
    stbi_image_free(data);
    return picture;
}

void WindowTest::SetUpTestSuite() { s_xvfb = new XvfbServer(); }

void WindowTest::TearDownTestSuite() {
    delete s_xvfb;
    s_xvfb = nullptr;
}

// The skip ends only this function; a derived set-up has to check for it before going on.
void WindowTest::SetUp() {
    if (!s_xvfb->Available()) {
        GTEST_SKIP() << "no X server for the window tests: " << s_xvfb->Problem();
    }
    ::setenv("DISPLAY", s_xvfb->Display().c_str(), 1);
    // Mesa's software renderer starts a thread per processor; a test's small pictures draw as
    // fast on one, and the suite's parallel tests keep the others (unless the caller chose).
    ::setenv("LP_NUM_THREADS", "1", 0);
}

// The caller's sanitizer options are kept and the leak setting goes last, where it overrides an
// earlier one: abort_on_error=1 becomes abort_on_error=1:detect_leaks=0.
std::string WindowTest::OnDisplay() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return "DISPLAY=" + s_xvfb->Display() + " ASAN_OPTIONS='" + (asan != nullptr ? std::string(asan) + ":" : "") +
           "detect_leaks=0'";
}

// The arguments go to the shell as they are, so callers quote their paths.
int WindowTest::RunBridgehold(const std::string& arguments, const std::filesystem::path& errors) {
    const std::string errorsTo = errors.empty() ? "/dev/null" : "'" + errors.string() + "'";
    // A window run plays through the system's sound device; the suite's runs play into OpenAL's
    // null output instead, so running the tests on a machine with speakers makes no noise.
    // A new game starts past the tutorial unless the test asks for it.
    const std::string tutorial = arguments.find("--tutorial") == std::string::npos ? " --tutorial off" : "";
    const std::string command = "ALSOFT_DRIVERS=null " + OnDisplay() + " '" BRIDGEHOLD_BINARY "' " + arguments + tutorial +
                                " >/dev/null 2>" + errorsTo;
    const int status = std::system(command.c_str());
    // The shell's result is a wait status, not the exit code itself; -1 stands for a shell that
    // did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Fills the cells from 0 upwards and leaves the others at -1, so turrets must lie between 0 and
// 20. With 3, cells 0 to 2 hold tower 19.
nlohmann::ordered_json SaveWithTurrets(int turrets, int wave) {
    std::vector<int> levels(20, 0);
    std::vector<int> towers(20, -1);
    std::vector<int> healths(20, 0);
    for (int cell = 0; cell < turrets; ++cell) {
        levels[static_cast<std::size_t>(cell)] = 1;
        towers[static_cast<std::size_t>(cell)] = 19;
        healths[static_cast<std::size_t>(cell)] = 1;
    }
    return {{"Version", "1.0.0"}, {"Gold", 500},           {"Premium", 10},         {"WaveNumber", wave},
            {"GridLevels", levels}, {"TowersOnGrid", towers}, {"TowersHealth", healths}, {"TutorialStep", 3},
            {"isTutorialCompleted", true}};
}

// Returns one parsed reply per line of the game's output, in script order, which is why tests pick
// replies by the position of their command. A failed run is reported without stopping, and the
// replies written so far are still returned.
std::vector<nlohmann::json> WindowTest::RunScript(const std::string& mode, const std::string& name,
                                                  const std::string& script) {
    const auto folder = TestFolder();
    const auto file = folder / (name + ".txt");
    const auto replies = folder / (name + ".replies");
    std::ofstream(file) << script;
    const std::string tutorial = mode.find("--tutorial") == std::string::npos ? " --tutorial off" : "";
    const int status = std::system((OnDisplay() + " '" BRIDGEHOLD_BINARY "' " + mode + tutorial + " --data-dir '" +
                                    (folder / "data").string() + "' --script '" + file.string() + "' > '" +
                                    replies.string() + "' 2>/dev/null")
                                       .c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << name;
    std::ifstream in(replies);
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(in, line);) {
        answers.push_back(nlohmann::json::parse(line));
    }
    return answers;
}

// The assertion on the exit code leaves only this function, so the calling test carries on after a
// failed run and meets the absent pictures itself.
void WindowTest::PlaySavedGame(const std::filesystem::path& folder, const nlohmann::ordered_json& save,
                               const std::string& script) {
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "data.json") << save.dump();
    std::ofstream(folder / "script.txt") << script;
    const auto errors = folder / "errors.txt";
    ASSERT_EQ(RunBridgehold("--data-dir '" + (folder / "data").string() + "' --seed 3 --strict --draw-command-ends --script '" +
                                (folder / "script.txt").string() + "'",
                            errors),
              0);
    std::stringstream log;
    // With a clean exit the log must still be free of error lines; the whole log is printed if one
    // is found.
    log << std::ifstream(errors).rdbuf();
    EXPECT_EQ(log.str().find("[error]"), std::string::npos) << log.str();
}

} // namespace bridgehold::testing

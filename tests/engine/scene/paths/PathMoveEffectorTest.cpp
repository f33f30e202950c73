/*
 * Checks how an effector moves an entity along a line of points, and how a B-spline is sampled for
 * such a line. A test builds the effector from settings and points or from an XML file and
 * attaches it to the shared target. It then calls Update directly, so time passes in exact steps
 * and the target's position is the result. Each update starts from where the last one left the
 * target, so the order of calls matters. The spline sampler is compared with a slow recursive
 * definition worked out here.
 */
#include "engine/scene/paths/PathMoveEffector.h"

#include <climits>
#include <cmath>

#include "engine/scene/paths/BSpline.h"
#include "tests/engine/scene/SceneTest.h"

namespace {

using QuorFramework::CEntity;
using QuorFramework::CreateManaged;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using Points = std::vector<hgeVector>;

const Points kCorner{{0, 0}, {100, 0}, {100, 100}};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    // A NaN coordinate makes this comparison false, so it fails the match instead of slipping
    // through.
    return (arg - hgeVector(x, y)).Length() < 0.01F;
}

struct PathMoveEffectorTest : Testing::SceneTest {
    void Follow(const PathSettings& settings, const Points& points = kCorner) {
        effector = CreateManaged<PathMoveEffector>(settings);
        effector->AttachTo(target);
        for (const hgeVector point : points) {
            effector->AddPoint(point.x, point.y);
        }
    }

    void FollowFile(const std::string& text) {
        Write("Paths/path.xml", text);
        effector = CreateManaged<PathMoveEffector>("paths\\path.xml");
        effector->AttachTo(target);
    }

    // Each call moves the target on, so repeated calls add up. Tests that need several results put
    // them in a braced list, which C++ evaluates from left to right; plain function arguments have
    // no such order.
    hgeVector After(float seconds) const {
        effector->Update(seconds);
        return target->GetPosition();
    }

    CEntity* target = CreateManaged<CEntity>();
    PathMoveEffector* effector = nullptr;
};

TEST_F(PathMoveEffectorTest, TheTargetTravelsToTheEndAndStops) {
    int ends = 0;
    // The points are absolute, so this starting place must not shift the path: after one second
    // the target is at (50, 0).
    target->SetXY(500, 500);
    Follow({.velocity = 50});
    effector->SetEndAction([&] { ++ends; });
    EXPECT_EQ(effector->GetPathLength(), 200);
    EXPECT_THAT(After(1), IsAt(50, 0));
    EXPECT_THAT(After(2), IsAt(100, 50));
    EXPECT_EQ(ends, 0);
    EXPECT_THAT(After(1), IsAt(100, 100));
    EXPECT_TRUE(effector->IsPaused());
    EXPECT_EQ(ends, 1);
}

TEST_F(PathMoveEffectorTest, ACyclicPathGoesOnTowardsTheSecondPoint) {
    Follow({.cyclic = true, .velocity = 50});
    // 4.5 s at 50 make 225: 200 to the last point, then 25 back towards (100, 0), which gives y =
    // 75. Later rounds leave out the first point, so a round runs from (100, 100) to (100, 0) and
    // back and is 200 long.
    EXPECT_THAT(After(4.5F), IsAt(100, 75));
    // 20050 more is 100 rounds of 200 with 50 left over, which takes y from 75 to 25.
    EXPECT_THAT(After(401), IsAt(100, 25));
}

TEST_F(PathMoveEffectorTest, NoCyclicPathHangsTheFrame) {
    // In each of these the way from the last point on to the second has no length or does not
    // exist, so a loop that walks until the distance is used up would not end.
    for (const Points& points : {Points{{5, 5}}, Points{{5, 5}, {5, 5}, {5, 5}}, Points{{0, 0}, {5, 5}}}) {
        Follow({.cyclic = true, .velocity = 50}, points);
        EXPECT_THAT(After(1), IsAt(5, 5));
    }
    for (const float velocity : {1e30F, INFINITY, NAN}) {
        Follow({.cyclic = true, .velocity = velocity});
        // Where the target ends up is left open; it must only stay near the path. A NaN position
        // fails too, as it compares false.
        EXPECT_LE(After(1).Length(), 200);
    }
}

TEST_F(PathMoveEffectorTest, TheVelocityChangesAfterEachMove) {
    Follow({.velocity = 10, .acceleration = 5});
    // The velocity grows after the move: 10 in the first second, then 15, which makes 25.
    EXPECT_THAT((Points{After(1), After(1)}), ElementsAre(IsAt(10, 0), IsAt(25, 0)));

    Follow({.velocity = 50});
    // -60 over 2 s is -30 a second: the target moves 50, then 20, and then rests at zero velocity
    // instead of going back by 10.
    effector->SetVelocityBy(-60, 2);
    EXPECT_THAT((Points{After(1), After(1), After(1)}), ElementsAre(IsAt(50, 0), IsAt(70, 0), IsAt(70, 0)));
    EXPECT_THAT(LogRows("Warning"), Contains(HasSubstr("target velocity will be less than zero")));
}

/// The spline as it is defined, by the Cox-de Boor recursion.
double Basis(int i, int order, double at, const std::vector<int>& knots) {
    if (order == 1) {
        // The span is half open, so at the very last knot every function is 0. The test therefore
        // compares the steps before the end with the sum and checks the last sample by itself.
        return knots[i] <= at && at < knots[i + 1];
    }
    // Repeated knots have a span of zero; their term counts as 0 instead of dividing by zero.
    const auto share = [](double part, int whole) { return whole == 0 ? 0 : part / whole; };
    return share(at - knots[i], knots[i + order - 1] - knots[i]) * Basis(i, order - 1, at, knots) +
           share(knots[i + order] - at, knots[i + order] - knots[i + 1]) * Basis(i + 1, order - 1, at, knots);
}

TEST(BSplineTest, SamplesAgreeWithTheDefinition) {
    const Points controls{{0, 0}, {10, 80}, {50, -20}, {90, 60}, {40, 100}, {-30, 70}};
    const int count = static_cast<int>(controls.size());
    constexpr int kSteps = 12;
    for (int order = 1; order <= count; ++order) {
        // Equal knots at both ends tie the curve to the first and last controls. Six controls of
        // order 3 give 0 0 0 1 2 3 4 4 4.
        std::vector<int> knots(order, 0);
        for (int j = order; j < count + order; ++j) {
            knots.push_back(std::min(j, count) - order + 1);
        }
        const Points samples = SampleBSpline(controls, order, kSteps + 1);
        ASSERT_THAT(samples, SizeIs(kSteps + 1));
        for (int step = 0; step < kSteps; ++step) {
            hgeVector sum;
            for (int i = 0; i < count; ++i) {
                sum =
                    sum + controls[i] * static_cast<float>(Basis(i, order, 1.0 * step * knots.back() / kSteps, knots));
            }
            EXPECT_THAT(samples[step], IsAt(sum.x, sum.y)) << order << " " << step;
        }
        EXPECT_EQ(samples.back(), controls.back());
    }
    EXPECT_THAT(SampleBSpline(controls, 2, INT_MAX), SizeIs(kMaxBSplineSamples));
}

TEST_F(PathMoveEffectorTest, APathThatCannotBeSmoothedIsFollowedAsItIsWithOneWarning) {
    // Too few samples, or a degree of 0 or above the three points of the corner, rule out
    // smoothing.
    const std::pair<int, int> resolutionsAndDegrees[] = {{1, 2}, {INT_MIN, 2}, {9, 4}, {9, 0}, {9, INT_MAX}};
    for (const auto& [resolution, degree] : resolutionsAndDegrees) {
        const size_t warnings = LogRows("Warning").size();
        Follow({.smoothing = PathSettings::Smoothing::BSpline,
                .resolution = resolution,
                .velocity = 50,
                .degree = degree});
        EXPECT_THAT((Points{After(2), After(1)}), ElementsAre(IsAt(100, 0), IsAt(100, 50)));
        EXPECT_THAT(LogRows("Warning"), SizeIs(warnings + 1));
    }
}

TEST_F(PathMoveEffectorTest, AFileGivesTheSettingsAndThePoints) {
    // A Point takes its numbers by position, not by attribute name: y="100" x="0" becomes (100,
    // 0). Element and attribute names are case-sensitive, so the lower-case point and velocity are
    // ignored, as is the text between elements.
    FollowFile(R"(<PathMove PathSmoothType="1" IsCyclic="1" ConcatenateFirstAndLast="true" Resolution="5"
                            Velocity="50" Acceleration="50" PolynomialDegree="2" velocity="9">)" +
               std::string(3000, 'x') +
               R"(<Point/> <Group><Point y="100" x="0"/></Group> <point x="7" y="7"/> <Point x="0" y="100"/>
                  </PathMove>)");
    // Joining the ends starts and finishes the path halfway between (0, 100) and (0, 0): 50 + 100
    // + 141.42 + 50. Degree 2 gives straight pieces, and five samples fall exactly on the five
    // points.
    EXPECT_NEAR(effector->GetPathLength(), 341.42, 0.01);
    EXPECT_THAT(target->GetPosition(), IsAt(0, 50));
    EXPECT_THAT((Points{After(1), After(1)}), ElementsAre(IsAt(0, 0), IsAt(100, 0)));
    After(10);
    EXPECT_FALSE(effector->IsPaused());
}

TEST_F(PathMoveEffectorTest, ABrokenFileIsReportedAndGivesWhatWasRead) {
    // The points ahead of the mismatched tag are kept and followed.
    FollowFile("<PathMove Velocity='10'>\n<Point x='0' y='0'/><Point x='30' y='0'/>\n</Wrong>");
    EXPECT_THAT(After(1), IsAt(10, 0));
    const std::string message = "XML Error (paths\\path.xml): mismatched tag at line 3";
    EXPECT_THAT(LogRows("Error"), Contains(message));
    EXPECT_THAT(Read(UserFolder() / "app.log"), HasSubstr("ERROR: " + message + "\n"));

    EXPECT_EQ(CreateManaged<PathMoveEffector>("missing.xml")->GetPathLength(), 0);
    EXPECT_THAT(Read(UserFolder() / "app.log"), HasSubstr("ERROR: Can't open XML file (missing.xml)"));
}

}  // namespace

/*
 * Turns finished runs into a report folder: a table of wave arrivals for each policy, a gnuplot
 * script and a markdown page. WriteReport drives it, passing summaries to WriteReachTimes and the
 * policies to WritePlots before it writes the page itself. The outputs meet only through file
 * names and column numbers: the script reads the tables and the runs' CSVs, and the page links the
 * pictures the script draws. A name or column changed on one side needs the same change on the
 * other.
 */
#include "apps/sim/Report.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace bridgehold::sim {
namespace {

// For an even count this takes the upper of the two middle values, not their mean: 1, 2, 3, 4
// gives 3. An empty list gives 0. The list is taken by value because sorting reorders it.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Per wave: the earliest, median and latest first arrival over the seeds that reached it, in
// hours, and the median time the wave before took.
void WriteReachTimes(const std::filesystem::path& file, const std::vector<RunSummary>& summaries) {
    std::map<int, std::vector<double>> arrivals;
    std::map<int, std::vector<double>> durations;
    for (const RunSummary& run : summaries) {
        double previous = 0;
        for (const auto& [wave, time] : run.firstRunWaves) {
            arrivals[wave].push_back(time / 3600);
            // A duration runs from the arrival recorded before it: wave 4 at 600 s and wave 5 at
            // 780 s store 3 minutes under wave 5. The map's ascending keys supply the waves in
            // order, and a run's first wave counts from zero.
            durations[wave].push_back((time - previous) / 60);
            previous = time;
        }
    }
    std::ofstream out(file);
    out << "# wave earliest_h median_h latest_h median_minutes_of_the_wave_before seeds\n";
    for (const auto& [wave, times] : arrivals) {
        // Both maps received the same keys above, so durations[wave] finds a filled list, and the
        // minimum and maximum have at least one arrival to point at.
        out << wave << ' ' << *std::min_element(times.begin(), times.end()) << ' ' << Median(times) << ' '
            << *std::max_element(times.begin(), times.end()) << ' ' << Median(durations[wave]) << ' ' << times.size()
            << '\n';
    }
}

void WritePlots(const std::filesystem::path& folder, const std::vector<PolicyRuns>& policies) {
    std::ofstream gp(folder / "plots.gp");
    gp << "# Drawn by scripts/sim-report; run from this folder.\n"
          "set terminal pngcairo size 900,520 font ',10'\nset datafile separator ','\nset grid\nset key off\n";
    for (const PolicyRuns& policy : policies) {
        const std::string name = NameOf(policy.policy);
        const bool days = policy.hours > 24;
        const std::string x = days ? "($1/86400)" : "($1/3600)";
        const std::string xlabel = days ? "days" : "hours of play";
        std::ostringstream lines;
        // The word COLUMN is left in each entry for the lambda below to replace, so one list of
        // files serves both plots drawn from the CSVs.
        for (std::size_t i = 0; i < policy.runs.size(); ++i) {
            lines << (i == 0 ? "" : ", ") << "'runs/" << policy.runs[i].csv.filename().string() << "' using " << x
                  << ":COLUMN with lines lw 1.5";
        }
        const auto plot = [&](const std::string& column) {
            std::string text = lines.str();
            // Searching from the start again comes to an end because neither column expression
            // passed in contains the word COLUMN.
            for (std::size_t at = text.find("COLUMN"); at != std::string::npos; at = text.find("COLUMN")) {
                text.replace(at, 6, column);
            }
            return text;
        };
        gp << "\nset output '" << name << "-wave.png'\nset title 'Wave reached, " << name << " (one line per seed)'\n"
           << "set xlabel '" << xlabel << "'\nset ylabel 'wave'\nunset logscale y\nplot " << plot("2") << '\n';
        // A logarithmic axis has no place for zero, so a rate that is not positive becomes 1/0,
        // which gnuplot treats as undefined and leaves out.
        gp << "\nset output '" << name << "-gold-per-second.png'\nset title 'Gold per second, " << name
           << " (log scale, one line per seed)'\nset ylabel 'gold per second'\nset logscale y\nplot " << plot("($4>0?$4:1/0)")
           << "\nunset logscale y\n";
        // The reach tables are separated by spaces, unlike the CSVs, so the separator changes for
        // these two plots and returns to a comma before the next policy's.
        gp << "\nset datafile separator whitespace\nset output '" << name << "-time-per-wave.png'\nset title 'Time per wave, "
           << name << " (median over seeds)'\nset xlabel 'wave'\nset ylabel 'minutes'\nplot '" << name
           << "-reach.dat' using 1:5 with linespoints pt 7 ps 0.6\n";
        gp << "\nset output '" << name << "-spread.png'\nset title 'First arrival at each wave, " << name
           << ": earliest to latest seed, and the median'\nset xlabel 'wave'\nset ylabel 'hours'\nplot '" << name
           << "-reach.dat' using 1:2:4 with filledcurves fs transparent solid 0.3, '' using 1:3 with lines lw 2\n"
           << "set datafile separator ','\n";
    }
}

std::string Row(const std::vector<std::string>& cells) {
    std::string row = "|";
    for (const std::string& cell : cells) {
        row += " " + cell + " |";
    }
    return row + "\n";
}

std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

} // namespace

std::filesystem::path RunCsv(const std::filesystem::path& folder, PolicyKind policy, std::uint64_t seed) {
    return folder / "runs" / (std::string(NameOf(policy)) + "-" + std::to_string(seed) + ".csv");
}

void WriteReport(const std::filesystem::path& folder, const std::vector<PolicyRuns>& policies,
                 const std::vector<Target>& targets) {
    for (const PolicyRuns& policy : policies) {
        WriteReachTimes(folder / (std::string(NameOf(policy.policy)) + "-reach.dat"), policy.summaries);
    }
    WritePlots(folder, policies);

    std::ofstream md(folder / "report.md");
    md << "# Balance report\n\nMade by `scripts/sim-report`: the real game played headless by the simulator "
          "`bridgehold-sim`, one run per seed and policy. Each run's CSV is in `runs/`.\n\n## Targets\n\n";
    md << Row({"target", "measured", "verdict"}) << Row({"---", "---", "---"});
    for (const Target& target : targets) {
        md << Row({target.name, target.measured, !target.measurable ? "not measurable" : target.pass ? "pass" : "FAIL"});
    }
    md << "\n## Runs\n\n"
       << Row({"policy", "game hours", "seeds", "best wave (min / median / max)", "prestiges (median)",
               "wall s per game hour (median)", "policy share of wall time (median)"})
       << Row({"---", "---", "---", "---", "---", "---", "---"});
    for (const PolicyRuns& policy : policies) {
        std::vector<double> best, prestiges, wallPerHour, policyShare;
        for (const RunSummary& run : policy.summaries) {
            best.push_back(run.bestWave);
            prestiges.push_back(run.prestiges);
            // Wall time per hour of game time: 90 s spent on 7200 s of game gives 45.
            wallPerHour.push_back(run.wallSeconds / (run.gameSeconds / 3600));
            policyShare.push_back(run.policySeconds / run.wallSeconds);
        }
        // Without summaries there is no minimum or maximum to dereference, so the policy gets no
        // row; its plot section below is still written.
        if (best.empty()) {
            continue;
        }
        md << Row({NameOf(policy.policy), Fixed(policy.hours, 0), std::to_string(policy.summaries.size()),
                   Fixed(*std::min_element(best.begin(), best.end()), 0) + " / " + Fixed(Median(best), 0) + " / " +
                       Fixed(*std::max_element(best.begin(), best.end()), 0),
                   Fixed(Median(prestiges), 0), Fixed(Median(wallPerHour), 2), Fixed(100 * Median(policyShare), 1) + " %"});
    }
    md << "\nCasual's hours are days of check-ins (four a day of twenty minutes); its game hours are a sixth of "
          "them.\n\n## Plots\n";
    for (const PolicyRuns& policy : policies) {
        const std::string name = NameOf(policy.policy);
        md << "\n### " << name << "\n\n";
        for (const char* plot : {"wave", "gold-per-second", "time-per-wave", "spread"}) {
            md << "![" << name << " " << plot << "](" << name << "-" << plot << ".png)\n";
        }
    }
    // The notes are optional: without tuning.md the page ends after the plots.
    std::ifstream tuning(folder / "tuning.md");
    if (tuning) {
        md << "\n" << tuning.rdbuf();
    }
}

} // namespace bridgehold::sim

// The argument grammar of merlax-batch.
#include "cli/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = CommandLineOptions::Action;

// Each case lists the arguments and every field ParseCommandLine should fill. Fields that no
// argument names must come back empty or false.
TEST(CommandLine, AcceptsTheDocumentedForms) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::string home, settings, input, output;
        bool quiet;
    };
    // Options may come before or between the two operands ("in --quiet out"), and "--" ends the
    // options so "-in" becomes an operand. --summary, --help and --version need no operands.
    // --version after an operand still wins, leaving input and output empty.
    const Case cases[] = {
        {{"in", "out"}, Action::Run, "", "", "in", "out", false},
        {{"--home", "h", "--settings", "s.vqs", "--quiet", "in", "out"},
         Action::Run,
         "h",
         "s.vqs",
         "in",
         "out",
         true},
        {{"in", "--quiet", "out"}, Action::Run, "", "", "in", "out", true},
        {{"--", "-in", "out"}, Action::Run, "", "", "-in", "out", false},
        {{"--summary"}, Action::Summary, "", "", "", "", false},
        {{"--home", "h", "--summary"}, Action::Summary, "h", "", "", "", false},
        {{"--help"}, Action::Help, "", "", "", "", false},
        {{"in", "--version"}, Action::Version, "", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        CommandLineOptions options;
        std::string error;
        // ASSERT stops the test at the first refused case and prints the parser's error text.
        ASSERT_TRUE(ParseCommandLine(c.arguments, options, error)) << error;
        EXPECT_EQ(options.action, c.action);
        EXPECT_EQ(options.home, c.home);
        EXPECT_EQ(options.settings, c.settings);
        EXPECT_EQ(options.input, c.input);
        EXPECT_EQ(options.output, c.output);
        EXPECT_EQ(options.quiet, c.quiet);
    }
}

TEST(CommandLine, RefusesWhatMakesNoCommand) {
    // Refused: no operands, one operand, three operands, an option missing its value, an empty
    // --home value, an unknown option, and an operand given with --summary.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"in"},
        {"in", "out", "more"},
        {"--home"},
        {"--settings"},
        {"--home", "", "a", "b"},
        {"--bogus", "in", "out"},
        {"--summary", "in"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        CommandLineOptions options;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(arguments, options, error));
        // Every refusal must also explain itself through a non-empty error text.
        EXPECT_FALSE(error.empty());
    }
}

} // namespace

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content/tables/TableReader.h"

namespace {

using content::TableReader;

/// One small table file per case, written as raw text (infinity can only be written as a
/// literal too large for the number it is read into), read through PRIMAL_ASSETS.
class TableValues : public ::testing::Test {
  protected:
    TableValues() {
        dir =
            std::filesystem::temp_directory_path() / ("primal-table-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        ::setenv("PRIMAL_ASSETS", dir.c_str(), 1);
    }
    ~TableValues() override {
        ::unsetenv("PRIMAL_ASSETS");
        std::filesystem::remove_all(dir);
    }
    // The message of reading `field` from {"field": raw} with `read`, or "" when accepted.
    std::string refusal(const std::string& raw,
                        const std::function<void(const TableReader&)>& read) {
        std::ofstream(dir / "t.json", std::ios::trunc) << "{\"Totaltarget\": " << raw << "}";
        try {
            read(TableReader("t.json"));
        } catch (const content::TableError& e) {
            return e.what();
        }
        return "";
    }
    std::filesystem::path dir;
};

TEST_F(TableValues, WholeNumbersBeyond32BitsAndNonFiniteNumbersAreRefused) {
    auto integer = [](const TableReader& t) { t.integer(t.root(), "Totaltarget", "mission 1"); };
    auto positive = [](const TableReader& t) { t.positive(t.root(), "Totaltarget", "gun 1"); };
    struct Case {
        const char* raw;
        std::function<void(const TableReader&)> read;
        const char* mentions;  // nullptr: accepted
    };
    const Case cases[] = {
        {"4294967297", integer, "\"Totaltarget\""},  // would play as 1
        {"2147483648", integer, "\"Totaltarget\""},
        {"-2147483649", integer, "\"Totaltarget\""},
        {"18446744073709551615", integer, "\"Totaltarget\""},
        {"2147483647", integer, nullptr},
        {"-2147483648", integer, nullptr},
        {"1e39", positive, "\"Totaltarget\""},  // infinity as a float
        {"-1e39", positive, "\"Totaltarget\""},
        {"1e999", positive, "t.json"},  // beyond a double: refused as it is read
        {"3.5", positive, nullptr},
    };
    for (const Case& c : cases) {
        std::string message = refusal(c.raw, c.read);
        if (!c.mentions) {
            EXPECT_EQ(message, "") << c.raw;
            continue;
        }
        EXPECT_NE(message.find("t.json"), std::string::npos) << c.raw << ": " << message;
        EXPECT_NE(message.find(c.mentions), std::string::npos) << c.raw << ": " << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST_F(TableValues, ATablePathThatIsADirectoryIsNamed) {
    std::filesystem::create_directories(dir / "missions.json");
    try {
        TableReader t("missions.json");
        FAIL() << "a directory was read as a table";
    } catch (const content::TableError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find((dir / "missions.json").string() + " is a directory"),
                  std::string::npos)
            << message;
    }
}

}  // namespace

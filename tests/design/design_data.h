#pragma once
// The project files of tests/design/data, opened and calculated as the program opens them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/program_fixture.h"
#include "design/ccontrol.h"
#include "model/display/display.h"
#include "model/material.h"
#include "model/model.h"
#include "model/projectfile.h"

namespace velkona::testing {

// A project file of tests/design/data, opened and calculated.
inline std::unique_ptr<Model> OpenedDesignData(const Program& program, const std::string& file) {
    auto m = program.NewProject();
    const velkonabas::ProjectFileResult read =
        velkonabas::ReadProject(*m, std::string(VELKONA_TEST_DATA) + "/../../design/data/" + file);
    EXPECT_TRUE(read.ok()) << file << ": " << read.detail;
    velkonabas::ApplySteelGrade(*m, m->material.SteelGrade);
    CControl::Calculate(*m);
    EXPECT_FALSE(m->display->velkona.ErrorVisible) << file << ": " << m->state.LastCalc.cause;
    return m;
}

}  // namespace velkona::testing

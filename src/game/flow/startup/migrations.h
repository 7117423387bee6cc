#pragma once

/// Brings the save of an older version up to date.
namespace migrations {

/// Runs the intro's update steps and records the version, on the first start of each version.
void RunIfUpdated();

}  // namespace migrations

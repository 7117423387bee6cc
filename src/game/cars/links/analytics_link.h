#pragma once

struct ReportedCar;
struct _DynamicCarProperties;

/// Joins what the reports ask of the car catalogue and the garage.
void JoinCarsToAnalytics();

/// What reports tell of a car of the catalogue.
ReportedCar ReportOf(const _DynamicCarProperties& car);

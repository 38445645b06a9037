#pragma once
// Grades (slopes) of design lines: conversion between percent, per mille and degrees, and the relation
// between a base elevation, a horizontal length, a grade and a design elevation. A grade as a number is
// rise over run; positive grades descend from the base elevation.

class CWnd;

// Grade units of rvutConvertAngle.
enum RvUtGradeUnit { kRvUtGradePercent = 0, kRvUtGradePerMille = 1, kRvUtGradeDegrees = 2 };
// What rvutGradeCalculator computes.
enum RvUtGradeQuantity { kRvUtDesignElevation = 0, kRvUtGrade = 1, kRvUtHorizontalLength = 2 };

extern "C" {
// The value converted from one grade unit to another; another unit number on either side gives the
// value unchanged.
double rvutConvertAngle(double value, int fromUnit, int toUnit);
// Without the dialog: computes the quantity from the other three (design elevation Hd = Hb - L g; grade
// g = (Hb - Hd) / L; length L = |(Hb - Hd) / g|). A zero length or grade as divisor sets the computed
// value to 0 and returns false; another quantity number changes nothing and returns true. With the dialog
// the grade calculator dialog shows the values (the grade in the unit last chosen there) and, after OK,
// gives back all four with the grade as rise over run, as without the dialog; a cancelled dialog changes
// nothing and returns false.
bool rvutGradeCalculator(int quantity, double& baseElevation, double& length, double& grade, double& designElevation,
                         bool enable, bool enableSecond, bool useDialog, CWnd* parent);
}

namespace {
[[maybe_unused]] int rvHostAnchor;
}

namespace { int rvNumericsAnchor; }

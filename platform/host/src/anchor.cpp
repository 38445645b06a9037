namespace { int rvHostAnchor; }

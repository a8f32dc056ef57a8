"""Each module or package here is a group of assets, and offers them through recipes()."""

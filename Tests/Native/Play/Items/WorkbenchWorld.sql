-- The world of the workbench play: every role made in it wears the iron sword (the worn bag, its
-- first slot), holds four rubies and an emerald in the gem bag, and the travel scroll and two iron
-- ore of the sword's evolution, a dragon charm to refine and three refine dust in the main bag.
CREATE TRIGGER workbench_kit AFTER INSERT ON roles
BEGIN
  INSERT INTO items (role, item, count, position)
    VALUES (NEW.id, 1001, 1, 32768), (NEW.id, 2001, 1, 8192), (NEW.id, 2001, 1, 8193), (NEW.id, 2001, 1, 8194),
           (NEW.id, 2001, 1, 8195), (NEW.id, 2003, 1, 8196), (NEW.id, 5002, 1, 10), (NEW.id, 6001, 2, 11),
           (NEW.id, 4001, 1, 12), (NEW.id, 8003, 3, 13);
END;

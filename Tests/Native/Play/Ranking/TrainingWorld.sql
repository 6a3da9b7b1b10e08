-- The world of the training play: every role made in it holds five training scrolls (item 601) in
-- its main bag, beside its first kit.
CREATE TRIGGER training_scrolls_given AFTER INSERT ON roles
BEGIN
  INSERT INTO items (role, item, count, position) VALUES (NEW.id, 601, 5, 10);
END;

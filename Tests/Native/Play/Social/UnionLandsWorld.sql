-- The world of the union lands play: the first union founded holds Greenvale (land 1) from an
-- earlier war, its gold not yet taken by any member.
CREATE TRIGGER union_lands_held AFTER INSERT ON unions
WHEN NOT EXISTS (SELECT 1 FROM union_lands)
BEGIN
  INSERT INTO union_lands (land, union_id, since) VALUES (1, NEW.id, 1000);
END;
